#include "plugin/AboutBox.h"

// There are no dialogs outside Windows.
void ShowAboutBox(void* /*parentWindow*/) {}
