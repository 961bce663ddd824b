#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A language in which every text of the program reads "[English]", whatever the .ts files
// hold: a window that compares a shown text with its English source goes wrong under it.
// In place while the object lives.
class BracketTranslator : public QTranslator
{
public:
    BracketTranslator() { QCoreApplication::installTranslator(this); }
    ~BracketTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return QString();
        return u'[' + QString::fromUtf8(source) + u']';
    }
};
