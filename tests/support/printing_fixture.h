#pragma once

#include "canvas_fixture.h"

#include "document/handles.h"
#include "platform/testing.h"
#include "print/print.h"

// The program with its title drawing and a system printer, "Laser", whose
// pages the scripted world keeps; the printer the run stored is freed after.
class PrintingTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        world.systemPrinter = PrinterSettings {};
        world.systemPrinter->name = "Laser";
    }
    void TearDown() override
    {
        CanvasTest::TearDown();
        ForgetPrinter();
    }

    // Chooses a print item from the File menu as a person would and lets the job run.
    void PrintFromMenu(UINT command)
    {
        ASSERT_TRUE(TestChooseMenu(MainWindow, command)) << "the item is grayed";
        Pump();
    }
};
