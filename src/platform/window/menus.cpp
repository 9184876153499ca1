/*
 * Builds menus from resource templates and shows them through Qt, keeping every menu's items and
 * flags in records here so that the Win32-style calls read and change them directly. LoadMenu
 * turns a template tree into one bar record with a pop-up record per submenu, each pop-up owning a
 * QMenu; AttachMenuBar later makes the bar's QActions inside a window's frame. A chosen command is
 * posted to the bar's window as WM_COMMAND, and a pop-up about to open sends that window
 * WM_INITMENUPOPUP first, so the window can fix item states before they are seen. Records live in
 * one global list until ForgetAllMenus clears it.
 */
#include "platform/window/menu_records.h"

#include "platform/window/resource_tables.h"
#include "platform/window/window_state.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

struct MenuItem {
    std::string text;
    UINT id = 0;
    // Only these bits are kept here; showItemState copies them onto the action.
    UINT state = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT kind = 0; // MF_POPUP, MF_SEPARATOR, MF_HELP
    HMENU popup = nullptr;
    QAction* action = nullptr;
};

struct MenuRecord {
    bool isBar = false;
    std::vector<MenuItem> items;
    std::unique_ptr<QMenu> qtMenu; // pop-ups only
    // Set only on the bar record; pop-ups find their window by walking parent links up to it
    // (ownerOf).
    HWND owner = nullptr; // the bar's window
    MenuRecord* parent = nullptr;
    // Position of the item holding this pop-up in the parent's items; sent as the low word of
    // WM_INITMENUPOPUP's lParam.
    int indexInParent = 0;
};

namespace {

constexpr UINT NoItem = 0xFFFFFFFF;
constexpr UINT StateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// Each record sits behind a unique_ptr, so its address stays fixed as the vector grows; that
// address is the HMENU handed out.
std::vector<std::unique_ptr<MenuRecord>> everyMenu;

// A handle counts as valid only if it is one of the records in everyMenu; every public call checks
// this before touching a menu.
bool isLive(HMENU menu)
{
    for (const auto& m : everyMenu)
        if (m.get() == menu) return true;
    return false;
}

HWND ownerOf(const MenuRecord* menu)
{
    while (menu->parent)
        menu = menu->parent;
    return menu->owner;
}

QString menuText(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

bool standsRight(const MenuItem& item)
{
    return (item.kind & MF_HELP) != 0;
}

// Shows the item's state on its action; Qt never keeps a check mark of its own.
void showItemState(const MenuItem& item)
{
    if (!item.action) return;
    item.action->setEnabled((item.state & (MF_GRAYED | MF_DISABLED)) == 0);
    const bool checked = (item.state & MF_CHECKED) != 0;
    item.action->setCheckable(checked);
    item.action->setChecked(checked);
}

// The slot captures the record and the index rather than the item, so it reads the item as it is
// when triggered. Qt toggles a checkable action by itself on trigger, so the stored state is shown
// again before the command is posted.
void connectCommand(MenuRecord* menu, int index)
{
    QAction* action = menu->items[static_cast<std::size_t>(index)].action;
    QObject::connect(action, &QAction::triggered, action, [menu, index] {
        const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
        showItemState(item);
        if (WindowState* owner = LiveWindow(ownerOf(menu)))
            PostMessage(owner, WM_COMMAND, item.id, 0);
    });
}

// Depth first: the record is added to everyMenu before its children, so each child's parent
// pointer is already valid.
MenuRecord* buildMenu(
    const MenuTemplate* items, int count, bool isBar, MenuRecord* parent, int indexInParent)
{
    everyMenu.push_back(std::make_unique<MenuRecord>());
    MenuRecord* menu = everyMenu.back().get();
    menu->isBar = isBar;
    menu->parent = parent;
    menu->indexInParent = indexInParent;
    if (!isBar) {
        menu->qtMenu = std::make_unique<QMenu>();
        // Fires for every opening of the pop-up, and for ChooseMenuItemForTests' emits; nothing is
        // sent once no live window owns the bar.
        QObject::connect(menu->qtMenu.get(), &QMenu::aboutToShow, menu->qtMenu.get(), [menu] {
            if (WindowState* owner = LiveWindow(ownerOf(menu)))
                SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                    MAKELPARAM(static_cast<unsigned>(menu->indexInParent), 0));
        });
    }
    for (int i = 0; i < count; ++i) {
        const MenuTemplate& t = items[i];
        MenuItem item;
        item.text = t.text ? t.text : "";
        item.id = t.id;
        item.state = t.flags & StateBits;
        item.kind = t.flags & (MF_POPUP | MF_SEPARATOR | MF_HELP);
        // The child's index is i, its position in this menu, which is where the item is about to
        // be pushed.
        if (item.kind & MF_POPUP) item.popup = buildMenu(t.items, t.itemCount, false, menu, i);
        menu->items.push_back(item);
    }
    if (isBar) return menu; // the bar's actions are made when a window shows it
    // Actions are made in a second pass, after every item, and every pop-up below it, exists.
    for (int i = 0; i < count; ++i) {
        MenuItem& item = menu->items[static_cast<std::size_t>(i)];
        if (item.kind & MF_SEPARATOR) {
            item.action = menu->qtMenu->addSeparator();
            continue;
        }
        if (item.popup) {
            item.popup->qtMenu->setTitle(menuText(item.text));
            item.action = menu->qtMenu->addMenu(item.popup->qtMenu.get());
        } else {
            item.action = menu->qtMenu->addAction(menuText(item.text));
            connectCommand(menu, i);
        }
        showItemState(item);
    }
    return menu;
}

// Searches nested pop-ups too, depth first in item order, and returns the first match; pop-up and
// separator items never match by id.
MenuItem* findByCommand(MenuRecord* menu, UINT id)
{
    for (MenuItem& item : menu->items) {
        if (item.popup) {
            if (MenuItem* found = findByCommand(item.popup, id)) return found;
        } else if (!(item.kind & MF_SEPARATOR) && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// By position only this menu's own items count, so position 3 in a three-item menu gives null; by
// command nested pop-ups are searched as well.
MenuItem* findItem(HMENU menu, UINT item, UINT flags)
{
    if (!isLive(menu)) return nullptr;
    if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
    return findByCommand(menu, item);
}

// The pop-ups from the bar down to the one holding the command.
bool pathTo(MenuRecord* menu, UINT id, std::vector<MenuRecord*>& path)
{
    // Backtracking: a pop-up is pushed before its subtree is searched and popped when the command
    // is not there. A command directly in the starting menu succeeds with an empty path.
    for (MenuItem& item : menu->items) {
        if (item.popup) {
            path.push_back(item.popup);
            if (pathTo(item.popup, id, path)) return true;
            path.pop_back();
        } else if (!(item.kind & MF_SEPARATOR) && item.id == id) {
            return true;
        }
    }
    return false;
}

} // namespace

HMENU LoadMenu(HINSTANCE, const char* name)
{
    int count = 0;
    const MenuTemplate* items = FindMenuResource(name, &count);
    return items ? buildMenu(items, count, true, nullptr, 0) : nullptr;
}

void AttachMenuBar(WindowState* window, HMENU menu)
{
    // Does nothing without a live bar record and a frame to put the bar in.
    if (!isLive(menu) || !menu->isBar || !window->frame) return;
    menu->owner = window;
    auto* bar = new QMenuBar(window->frame);
    // Keeps the bar inside the window's frame instead of handing it to a platform menu bar.
    bar->setNativeMenuBar(false);
    QMenuBar* rightBar = nullptr;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& item = menu->items[i];
        QMenuBar* target = bar;
        // The first MF_HELP item and every item after it go to a second bar set in the top-right
        // corner.
        if (standsRight(item) || rightBar) {
            if (!rightBar) {
                rightBar = new QMenuBar(bar);
                rightBar->setNativeMenuBar(false);
                bar->setCornerWidget(rightBar, Qt::TopRightCorner);
            }
            target = rightBar;
        }
        if (item.kind & MF_SEPARATOR) continue;
        if (item.popup) {
            item.popup->qtMenu->setTitle(menuText(item.text));
            item.action = target->addMenu(item.popup->qtMenu.get());
        } else {
            item.action = target->addAction(menuText(item.text));
            connectCommand(menu, static_cast<int>(i));
        }
        showItemState(item);
    }
    window->menuBar = bar;
}

void DetachMenuBar(WindowState* window)
{
    // With the owner cleared, ownerOf finds no window, so commands and WM_INITMENUPOPUP from this
    // menu no longer reach it.
    if (isLive(window->menu)) window->menu->owner = nullptr;
}

HMENU GetMenu(HWND handle)
{
    WindowState* window = LiveWindow(handle);
    return window && window->isTopLevel() ? window->menu : nullptr;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    if (!isLive(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return nullptr;
    return menu->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu)
{
    return isLive(menu) ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    if (!isLive(menu) || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
        return NoItem;
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    // A pop-up item has no command of its own, so it reads like an out-of-range position.
    return item.popup ? NoItem : item.id;
}

UINT EnableMenuItem(HMENU menu, UINT itemRef, UINT flags)
{
    MenuItem* item = findItem(menu, itemRef, flags);
    if (!item) return NoItem;
    const UINT previous = item->state & (MF_GRAYED | MF_DISABLED);
    // Only the gray and disabled bits come from flags; flags also carries MF_BYPOSITION, which
    // findItem reads. The earlier bits are returned.
    item->state = (item->state & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    showItemState(*item);
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT itemRef, UINT flags)
{
    MenuItem* item = findItem(menu, itemRef, flags);
    if (!item) return NoItem;
    const UINT previous = item->state & MF_CHECKED;
    item->state = (item->state & ~MF_CHECKED) | (flags & MF_CHECKED);
    showItemState(*item);
    return previous;
}

UINT GetMenuState(HMENU menu, UINT itemRef, UINT flags)
{
    MenuItem* item = findItem(menu, itemRef, flags);
    if (!item) return NoItem;
    UINT state = item->state | (item->kind & (MF_POPUP | MF_SEPARATOR));
    // A pop-up's item count goes above the low byte: a pop-up with 5 items adds 5 << 8, that is
    // 0x500, to its state bits.
    if (item->popup) state |= static_cast<UINT>(item->popup->items.size()) << 8;
    return state;
}

HMENU FindPopupHolding(HMENU menu, UINT command, int* index, HMENU* parent)
{
    if (!isLive(menu)) return nullptr;
    std::vector<MenuRecord*> path;
    // An empty path means the command sits directly in the menu given, not in a pop-up, which
    // counts as none.
    if (!pathTo(menu, command, path) || path.empty()) return nullptr;
    MenuRecord* popup = path.back();
    if (index) *index = popup->indexInParent;
    if (parent) *parent = popup->parent;
    return popup;
}

bool ChooseMenuItemForTests(WindowState* window, UINT command)
{
    // A disabled window's menu bar cannot be opened by a person either.
    if (!IsWindowEnabled(window)) return false;
    HMENU bar = GetMenu(window);
    std::vector<MenuRecord*> path;
    if (!isLive(bar) || !pathTo(bar, command, path)) return false;
    // Each pop-up down the path gets its WM_INITMENUPOPUP as if opened, so the window can update
    // item states; a handler may destroy the window, hence the check after each one.
    for (MenuRecord* popup : path) {
        if (popup->qtMenu) emit popup->qtMenu->aboutToShow();
        if (!LiveWindow(window)) return false;
    }
    MenuItem* item = findByCommand(bar, command);
    // Looked up after the pop-ups' handlers ran, so a command they disabled is refused.
    if (!item || !item->action || !item->action->isEnabled()) return false;
    item->action->trigger();
    return true;
}

bool OpenPopupByMnemonic(WindowState* window, char letter)
{
    if (!window->menuBar || !isLive(window->menu)) return false;
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (MenuItem& item : window->menu->items) {
        const auto amp = item.text.find('&');
        // Only the first '&' counts, and only pop-up items of the bar are considered; "&File"
        // answers to 'f' or 'F'.
        if (!item.popup || amp == std::string::npos || amp + 1 >= item.text.size()) continue;
        if (std::tolower(static_cast<unsigned char>(item.text[amp + 1])) != wanted) continue;
        QMenuBar* bar = window->menuBar;
        // An action that is not on the main bar was put on the corner bar by AttachMenuBar.
        if (!bar->actions().contains(item.action))
            if (auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner)))
                bar = right;
        bar->setActiveAction(item.action);
        return true;
    }
    return false;
}

void ForgetAllMenus()
{
    everyMenu.clear();
}
