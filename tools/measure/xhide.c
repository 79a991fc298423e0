// xhide WINDOW_ID hide|show: unmaps a window (what a minimise looks like to the app without a window
// manager) or maps it again.
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d) return 1;
    Window w = (Window)strtoul(argv[1], NULL, 0);
    if (strcmp(argv[2], "hide") == 0) XUnmapWindow(d, w); else XMapWindow(d, w);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
