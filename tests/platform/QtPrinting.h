#pragma once
// The printers for Qt strings live with the other value printers that every test program includes.
#include "tests/support/ValuePrinters.h"
