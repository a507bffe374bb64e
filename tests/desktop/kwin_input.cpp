// SPDX-License-Identifier: GPL-3.0-or-later
// kwin_input: the mouse and keyboard of the KWin tests. It reads commands
// from its input, one a line, and sends them through KWin's fake input, so
// that the compositor handles them as from a real device (it moves its own
// pointer, gives the press to the surface under it, the keys to the window
// with the focus):
//   move X Y       the pointer to X, Y on the output
//   moveby DX DY   the pointer by DX, DY, as a mouse moves it
//   press, release the left button
//   key CODE 1|0   the key of evdev code CODE pressed or released
// Each command is answered "ok" once KWin has it, or "failed". KWin offers
// the fake input only to a program its desktop entry lets have it
// (kwin-session.sh writes one for this program), so the program under
// test stays an ordinary client.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include <linux/input-event-codes.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

namespace {

org_kde_kwin_fake_input *fakeInput = nullptr;

void global(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}
void globalRemove(void *, wl_registry *, uint32_t) {}
constexpr wl_registry_listener kListener{&global, &globalRemove};

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "kwin_input: no compositor\n";
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::cerr << "kwin_input: KWin offers no fake input (version 4) to this program\n";
        std::cout << "failed" << std::endl;
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "kwin_input", "the KWin tests' mouse and keyboard");
    std::cout << (wl_display_roundtrip(display) >= 0 ? "ready" : "failed") << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        bool known = true;
        if (command == "move") {
            double x = 0, y = 0;
            words >> x >> y;
            org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_double(x), wl_fixed_from_double(y));
        } else if (command == "moveby") {
            double dx = 0, dy = 0;
            words >> dx >> dy;
            org_kde_kwin_fake_input_pointer_motion(fakeInput, wl_fixed_from_double(dx), wl_fixed_from_double(dy));
        } else if (command == "press" || command == "release") {
            org_kde_kwin_fake_input_button(fakeInput, BTN_LEFT, command == "press" ? 1 : 0);
        } else if (command == "key") {
            uint32_t code = 0, state = 0;
            words >> code >> state;
            org_kde_kwin_fake_input_keyboard_key(fakeInput, code, state);
        } else {
            known = false;
        }
        std::cout << (known && words && wl_display_roundtrip(display) >= 0 ? "ok" : "failed") << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
