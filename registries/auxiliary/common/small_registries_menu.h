#pragma once

// Registers the menu items of the small registries: suppliers, seniority tables, doctors, exams,
// clinics, the PLR and meal tables, materials, health-plan operators, personnel acts, occurrences and
// courses.
void registrarcadastrospequenos();
