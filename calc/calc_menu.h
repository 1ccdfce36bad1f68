#pragma once

// Registers the main-menu items of the calculations: the monthly payroll, the fortnightly advance, the two
// 13th-salary instalments and the complementary termination open the calculation control form.
void registrarmoduloscalculo();
