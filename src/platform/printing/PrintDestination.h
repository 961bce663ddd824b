#pragma once

#include "PaperPageDevice.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Where the next print goes, from what Printer SetUp left on the current printer: its
// CUPS queue, or the PDF file of its print-to-file. With no printer installed (or
// print-to-file without a name) the user is asked for a PDF file name instead of
// nothing happening; declining ends the print silently.
namespace PrintDestination {

std::optional<PaperPageDevice::Target> choose(const QString &title, QWidget *owner = nullptr);

// The device for the next print: paper at the chosen destination, or nullptr when the
// user declined to name a file. Nothing is opened until the first page is printed.
std::unique_ptr<PageDevice> openDevice(const QString &title, QWidget *owner = nullptr);

// Stands in for the file dialog, for tests: returns the file name, empty to decline.
// An empty hook restores the dialog.
using AskHook = std::function<QString()>;
void setAskHook(AskHook hook);

// Replaces the whole choice, for tests that print to a recording device or a file.
using ChooseHook = std::function<std::optional<PaperPageDevice::Target>(const QString &title)>;
void setChooseHook(ChooseHook hook);

// Replaces the device, for tests that record the pages (a TextPageDevice they keep).
using DeviceHook = std::function<std::unique_ptr<PageDevice>()>;
void setDeviceHook(DeviceHook hook);

} // namespace PrintDestination
