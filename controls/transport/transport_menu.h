#pragma once

// Registers the menu items of the transport companies and lines and of the voucher control.
void registrarmodulostransporte();
