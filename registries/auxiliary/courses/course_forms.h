#pragma once
#include "registries/auxiliary/common/described_registry.h"

#include <functional>

// "   CADASTRO DE CURSOS E APERFEIÇOAMENTOS": the courses of the current establishment; opens the editor
// Tfcadcur for a new one (alteracaocurso false) or the selected one.
class Tfselcur : public DescribedList {
    Q_OBJECT
public:
    explicit Tfselcur(QWidget* parent = nullptr);

    // The print of the list, installed by the reports when they register.
    static std::function<void(Tfselcur*)> imprimir;

protected:
    void abrireditor() override;
    void imprimirlista() override;
};

// "   CURSOS E APERFEIÇOAMENTOS": one course.
class Tfcadcur : public DescribedEditor {
    Q_OBJECT
public:
    explicit Tfcadcur(QWidget* parent = nullptr);
    int& crscod = codigo;

protected:
    DescribedList* listaaberta() const override;
    bool alteracao() const override;
};

extern Tfselcur* fselcur;
extern Tfcadcur* fcadcur;
extern bool alteracaocurso;
