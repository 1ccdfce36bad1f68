#pragma once

// Registers the menu items of cost centres, service-taker invoices and banks, and the municipalities
// registry that the search of municipalities opens by F2.
void registrarmoduloscentrosdecusto();
