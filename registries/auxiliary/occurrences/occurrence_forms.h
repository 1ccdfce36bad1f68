#pragma once
#include "registries/auxiliary/common/described_registry.h"

#include <functional>

// "   CADASTRO DE OCORRÊNCIAS FUNCIONAIS": the occurrence types of the current establishment; opens the
// editor Tfcadocor for a new one (alteracaoocorrencia false) or the selected one.
class Tfcadoco : public DescribedList {
    Q_OBJECT
public:
    explicit Tfcadoco(QWidget* parent = nullptr);

    // The print of the list, installed by the reports when they register.
    static std::function<void(Tfcadoco*)> imprimir;

protected:
    void abrireditor() override;
    void imprimirlista() override;
};

// "   OCORRÊNCIAS": one occurrence type.
class Tfcadocor : public DescribedEditor {
    Q_OBJECT
public:
    explicit Tfcadocor(QWidget* parent = nullptr);
    int& ococod = codigo;

protected:
    DescribedList* listaaberta() const override;
    bool alteracao() const override;
};

extern Tfcadoco* fcadoco;
extern Tfcadocor* fcadocor;
extern bool alteracaoocorrencia;
