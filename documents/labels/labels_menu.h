#pragma once

// The menu items of the work-card and time-card labels and of the badges.
void registraretiquetasecrachas();
