#pragma once

#include "platform/engine/EngineError.h"

#include <QTest>

// Fails the test unless the expression throws the engine's error with this code.
#define EXPECT_ENGINE_ERROR(expr, errcode)                                                       \
    do {                                                                                         \
        try {                                                                                    \
            expr;                                                                                \
            QFAIL("no error from " #expr);                                                       \
        } catch (const engine::EngineError &e) {                                                 \
            QCOMPARE(e.code(), errcode);                                                         \
        }                                                                                        \
    } while (0)
