#pragma once

// The parts of Windows that this folder is written against.
#include <windows.h>

#include <d2d1_1.h>
#include <d3d11_1.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;
