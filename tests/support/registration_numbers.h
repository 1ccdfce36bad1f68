#pragma once
#include <QString>

// A valid CPF and NIS (PIS) for the n-th worker a test generates: nine and ten digits of n with their
// check digits, by the registry's own checks.
QString cpfdotrabalhador(int n);
QString pisdotrabalhador(int n);
