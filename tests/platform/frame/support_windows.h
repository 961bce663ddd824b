#pragma once

#include "platform/frame/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>

class MdiFrame;

// Small windows for the window-system tests: a child with its own menu bar, a second
// child, a child without a bar (like a splash), a separate window and a modal one.
class TestChild : public Form
{
    Q_OBJECT
public:
    explicit TestChild(const QString &name = QStringLiteral("ChildA"));
    void load() override;
    static int loads;
    QLineEdit *edit;
    QLabel *label;
    std::function<void()> command; // run by the bar's item "<name>Cmd"
    bool afterCommand = false;
};

class OtherChild : public TestChild
{
    Q_OBJECT
public:
    OtherChild()
        : TestChild(QStringLiteral("ChildB"))
    { }
};

class BarlessChild : public Form
{
    Q_OBJECT
public:
    BarlessChild();
};

class TestSeparate : public Form
{
    Q_OBJECT
public:
    TestSeparate();
    void closeRequested() override;
    bool hideOnClose = false;
    QLineEdit *edit;
};

class TestModal : public Form
{
    Q_OBJECT
public:
    TestModal();
};

// A shown frame with a menu bar of its own, registered as the program's frame.
MdiFrame *makeFrame();
