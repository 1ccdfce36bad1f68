#pragma once

// The menu items of the text editors and of the documents written with them.
void registrarmoduloseditores();
