#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "resources/resource.h"
#include "resources/tables.h"

#include <iterator>

namespace {

// Character entries match the control character a Ctrl+letter makes, so Tab
// (character 9) zooms in like Ctrl+I.
constexpr ACCEL Accelerators[] = {
    {FVIRTKEY | FCONTROL, VK_BACK, CMD_UNDO},
    {0, 3, CMD_COPY},
    {0, 0x16, CMD_PASTE},
    {0, 0x17, CMD_FIT_IN_WINDOW},
    {0, 9, CMD_ZOOM_IN},
    {0, 0x0F, CMD_ZOOM_OUT},
};

} // namespace

void RegisterAcceleratorTable()
{
    RegisterAcceleratorResource(MENU_NAME, Accelerators, static_cast<int>(std::size(Accelerators)));
}
