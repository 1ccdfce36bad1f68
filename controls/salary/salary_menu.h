#pragma once

// The salary controls' menu items: the salary tables, the cost-centre, position and salary control (also
// opened by the calculation forms for their worker), the collective correction.
void registrarmodulossalariais();
