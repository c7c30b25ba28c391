#pragma once

/// Runs the About box until the user closes it. Where it cannot be shown, nothing happens.
void ShowAboutBox(void* parentWindow);
