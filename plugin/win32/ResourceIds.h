/*
 * Identifiers of the module's resources; the About box uses the last two.
 */
#pragma once

#define IDI_MODULE 101
#define IDD_ABOUT 102
#define IDC_VERSION 103
