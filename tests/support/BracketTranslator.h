#pragma once

#include "platform/frame/TextFit.h"

#include <QCoreApplication>
#include <QTranslator>

// A language in which every text of the program reads "[English]", whatever the .ts files
// hold: a window that compares a shown text with its English source goes wrong under it.
// `longer` pads each text by that share of its length ("[Exit~~]" at 0.5), as other
// languages run longer than English. In place while the object lives, the windows
// widening for it as they do for a real translation.
class BracketTranslator : public QTranslator
{
public:
    explicit BracketTranslator(qreal longer = 0)
        : m_longer(longer)
    {
        QCoreApplication::installTranslator(this);
        textfit::setActive(true);
    }
    ~BracketTranslator() override
    {
        QCoreApplication::removeTranslator(this);
        textfit::setActive(false);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return QString();
        const QString text = QString::fromUtf8(source);
        return u'[' + text + QString(qsizetype(text.size() * m_longer), u'~') + u']';
    }

private:
    qreal m_longer;
};
