#pragma once

#include "engine/EngineError.h"

#include <QTest>

#include <exception>
#include <functional>

// Fails the test unless the expression throws the engine's error with this code.
#define EXPECT_ENGINE_ERROR(expr, errcode)                                                         \
    do {                                                                                           \
        try {                                                                                      \
            expr;                                                                                  \
            QFAIL("no error from " #expr);                                                         \
        } catch (const engine::EngineError &e) {                                                   \
            QCOMPARE(e.code(), errcode);                                                           \
        }                                                                                          \
    } while (0)

// Runs a test's body so that an exception it lets out fails that test alone: Qt Test ends
// the whole run at one, hiding every later result.
inline void guarded(const std::function<void()> &test)
{
    try {
        test();
    } catch (const engine::EngineError &e) {
        QFAIL(qPrintable(QStringLiteral("engine error %1: %2").arg(e.number()).arg(e.text())));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}
