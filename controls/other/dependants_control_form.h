/*
 * Declares the form that follows children's school attendance and vaccination booklets through
 * four chained datasets. The public handlers act on the current rows of those datasets, while the
 * private slots reopen each level from the one above. The two static functions are shared by all
 * instances and supply today's date and the report.
 */
#pragma once
#include "controls/other/dependants_control.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <functional>

class CampoData;
class DataGrid;
class QComboBox;
class QGroupBox;
class QPushButton;

// "  CONTROLE DE FREQUÊNCIA ESCOLAR E CADERNETA DE VACINAÇÃO DOS DEPENDENTES": the May and November
// deliveries of each followed child or stepchild, and the followed and medical-assistance flags.
class Tfctrfde : public ModalForm {
    Q_OBJECT
public:
    explicit Tfctrfde(QWidget* parent = nullptr);
    ~Tfctrfde() override;

    OptionForm barra;
    QComboBox* selecao = nullptr;
    QComboBox* nivel = nullptr;
    DataGrid* RxDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    DataGrid* RxDBGrid3 = nullptr;
    QGroupBox* maio = nullptr;
    QGroupBox* novembro = nullptr;
    QComboBox* maioent = nullptr;
    CampoData* maiodata = nullptr;
    QComboBox* novembroent = nullptr;
    CampoData* novembrodata = nullptr;
    QComboBox* cadernetaent = nullptr;
    CampoData* cadernetadata = nullptr;
    QPushButton* baixarmaio = nullptr;
    QPushButton* baixarnovembro = nullptr;
    QPushButton* baixarcaderneta = nullptr;
    QPushButton* gravarmaio = nullptr;
    QPushButton* gravarnovembro = nullptr;
    QPushButton* marcar = nullptr;
    QPushButton* desmarcar = nullptr;
    // Ordered from master to detail: each is opened from the current row of the one before, so
    // reopening one means refreshing those after it.
    Dataset centro, funcionarios, dependentes, controle;
    // Computed once, in the constructor; it titles both boxes and is the year of the control keys.
    int anodosfamilia = 0;

    void abrirlistas();
    void fecharlistas();
    void baixarhojeClick(Entrega e);
    void gravarmaioClick();
    void gravarnovembroClick();
    // The followed flag: -1 switches the current dependant's.
    void controlarselecionado(int ctr);
    void controlarfuncionario(bool ctr);
    void controlartodos(bool ctr);
    void assistenciaClick(bool marcar);
    void imprimirClick(bool selecionado);

    // Today's date (tests set it).
    static std::function<QDate()> hoje;
    // Installed by the reports.
    static std::function<void(const QList<CentroDaFrequencia>&, int ano, QWidget*)> imprimir;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirfuncionarios();
    void abrirdependentes();
    void abrircontrole();
    void mostrarcontrole();
    void outraempresaClick();
    // Reads the current rows without checking that they exist, so temdependente() must be true
    // before the call.
    ChaveDoControle chaveatual() const;
    bool temdependente() const;
    int tfu() const;
};
extern Tfctrfde* fctrfde;
