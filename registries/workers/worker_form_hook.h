#pragma once
#include <functional>

class QWidget;

// How the worker list opens the worker registry form "    CADASTRO DO TRABALHADOR (DADOS BÁSICOS)"
// (Tfcadtrab): the form installs the opener when its module registers, and the list calls it with
// itself as the owner after setting codigoselecionado (0 for a new worker) and cadastromensal. The
// opener shows the form modally and returns when it is closed, leaving in codigoselecionado the code
// of the worker it showed.
using AbridorDoCadastroDoTrabalhador = std::function<void(QWidget* dono)>;

void definirabrircadastrodotrabalhador(AbridorDoCadastroDoTrabalhador abridor);
// Opens the registry form through the installed opener; false (and nothing happens) when none is.
bool abrircadastrodotrabalhador(QWidget* dono);
