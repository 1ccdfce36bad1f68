#pragma once

// The menu items of the time sheet, the schedule board and the benefit receipts.
void registrardocumentosdoponto();
