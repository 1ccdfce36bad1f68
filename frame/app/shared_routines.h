#pragma once

// Run-once database adjustments: whether adjustment n is recorded, and recording it.
bool ajusteexistente(int numero);
void registrarajuste(int numero);
