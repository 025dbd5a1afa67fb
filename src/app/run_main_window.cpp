// Until the main window exists the program has only its sub-commands.
#include <iostream>

int RunMainWindow(int, char**) {
    std::cerr << "quzerin: the main window is not available yet; see quzerin --help\n";
    return 2;
}
