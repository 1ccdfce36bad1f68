#pragma once

// Registers the menu items of the frame's own forms: the establishment picker and the tools (access
// control, calculation sequence, audit trail, worker search, colours and menu, about).
void registrarmodulosdamoldura();
