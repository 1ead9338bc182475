// A clipboard owner that never answers: it takes the CLIPBOARD selection (or,
// given "primary", the PRIMARY one that a middle click pastes), says "ready"
// on its output, and then never reads a request. A paste must give up on it
// after its timeout, with the window painting meanwhile.
//
// With "pixel X Y" instead it prints the colour on the screen at X, Y as
// RRGGBB (hex), to see whether a window has painted itself.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

int PrintPixel(xcb_connection_t* connection, const xcb_screen_t* screen, int x, int y) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), 1, 1, ~0u),
        nullptr);
    if (image == nullptr || xcb_get_image_data_length(image) < 3) {
        std::free(image);
        return 1;
    }
    const uint8_t* bytes = xcb_get_image_data(image); // 24-bit depth: B, G, R, pad
    std::printf("%02X%02X%02X\n", bytes[2], bytes[1], bytes[0]);
    std::free(image);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("silent owner: no display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (argc == 4 && std::strcmp(argv[1], "pixel") == 0) {
        const int status = PrintPixel(connection, screen, std::atoi(argv[2]), std::atoi(argv[3]));
        xcb_disconnect(connection);
        return status;
    }
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char* name = argc == 2 && std::strcmp(argv[1], "primary") == 0 ? "PRIMARY" : "CLIPBOARD";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (atom == nullptr) {
        return 1;
    }
    xcb_set_selection_owner(connection, window, atom->atom, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    if (owner == nullptr || owner->owner != window) {
        std::fputs("silent owner: could not take the clipboard\n", stderr);
        return 1;
    }
    std::free(owner);
    std::free(atom);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        ::pause(); // requests pile up unread
    }
}
