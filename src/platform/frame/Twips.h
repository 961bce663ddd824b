#pragma once

#include <QRect>
#include <QWidget>

// Places controls from twips (1440 to the inch), using the screen's logical DPI.
namespace twips {

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);
QRect toPixels(int left, int top, int width, int height);

// Sets geometry in twips relative to the parent.
void place(QWidget *widget, int left, int top, int width, int height);

// Creates a child control, names it and places it: a window's constructor reads
// like the control table it implements.
template<class W, class... Args>
W *make(QWidget *parent,
        const char *objectName,
        int left,
        int top,
        int width,
        int height,
        Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(objectName));
    place(w, left, top, width, height);
    return w;
}

} // namespace twips
