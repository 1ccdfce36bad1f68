#pragma once

// The menu items of the benefit cards, the transport cards and the accounts-payable list.
void registrarmodulosbeneficios();
