#pragma once

// Registers the main-menu items of the controls: salary and position changes, transport vouchers, the
// financial record of past months, the vacation controls and the per-worker controls.
void registrarmoduloscontroles();
