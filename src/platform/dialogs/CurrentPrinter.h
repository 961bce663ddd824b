#pragma once

class QPrinter;

// The one printer of the whole program: what Printer Setup chose is what every later
// report prints on. Created on first use, it lives for the run.
namespace CurrentPrinter {
QPrinter &printer();
}
