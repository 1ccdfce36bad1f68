#pragma once
#include "controls/other/occurrences_courses.h"
#include "frame/report/fortes_report.h"

// "  CONDIÇÃO DOS FUNCIONÁRIOS": each worker on a page of his own with his occurrences ("RELATORIO DE
// OCORRÊNCIAS") or his courses ("RELATORIO DE CURSOS E APERFEIÇOAMENTOS", layout Tffrtcur).
class Tffrtoco : public Tffortes {
public:
    Tffrtoco(const QList<TrabalhadorDoControle>& trabalhadores, TipoDeControle tipo = TipoDeControle::Ocorrencias);
};

void imprimirocorrencias(const QList<TrabalhadorDoControle>& trabalhadores, QWidget* dono);
void imprimircursos(const QList<TrabalhadorDoControle>& trabalhadores, QWidget* dono);
