// A layer reset, as between two test beds, leaves nothing of the layer's state behind.
#include "platform/core/windows/layer_state.h"
#include "platform/core/windows/registry.h"
#include "platform/headless/test_bed.h"
#include "platform/win16.h"
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

namespace {

// Fills each kind of state first, so that the empty lists after the reset mean something.
TEST(LayerReset, LeavesNothingBehind)
{
    headless::TestBed bed;
    bed.screen_saver().start();
    // The reset takes this window away before the destructor runs, which is why MainWindow asks
    // IsWindow first.
    const layer_test::MainWindow window;
    SetTimer(0, 7, 1000, nullptr);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    // The block is left locked on purpose: a lock does not save it from the reset.
    ASSERT_NE(GlobalLock(block), nullptr);
    const HDC dc = CreateDC("PDF", "PDF file", "/tmp/never-printed.pdf", nullptr);
    ASSERT_NE(dc, 0);
    SetBkMode(dc, TRANSPARENT);
    ASSERT_NE(FindWindow("WindowsScreenSaverClass", nullptr), 0);
    // Makes the next open dialog fail, which leaves an error code for the reset to clear.
    bed.fail_open_dialog(CDERR_INITIALIZATION);
    OPENFILENAME ofn {};
    ofn.lStructSize = sizeof ofn;
    char file[260] = {};
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    EXPECT_EQ(GetOpenFileName(&ofn), 0);
    ASSERT_NE(CommDlgExtendedError(), 0u);

    core::reset_layer();

    const core::LayerState& state = core::layer();
    EXPECT_TRUE(state.windows.empty());
    EXPECT_TRUE(state.timers.empty());
    EXPECT_TRUE(state.queue.empty());
    EXPECT_TRUE(state.menus.empty());
    EXPECT_TRUE(state.globalBlocks.empty());
    EXPECT_EQ(state.lastGlobalBlock, 0);
    EXPECT_TRUE(state.openDialogs.empty());
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_TRUE(state.setupDialogs.empty());
    EXPECT_TRUE(state.printerDcs.empty());
    EXPECT_TRUE(state.backgroundModes.empty());
    EXPECT_EQ(state.screenSaverWindow, 0);
    EXPECT_EQ(GlobalLock(block), nullptr);
    // SetBkMode returns the previous mode, so OPAQUE shows that the TRANSPARENT set above is
    // forgotten.
    EXPECT_EQ(SetBkMode(dc, OPAQUE), OPAQUE) << "a fresh DC mode starts opaque";
}

} // namespace
