#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QString>

#include <functional>

class DataGrid;
class QLabel;
class QStatusBar;
class TCampos;
class TQzComboBox;
struct ProcessoDo650;

// "  ARQUIVO VALIDAÇÃO DO RECOLHIMENTO DE FGTS/INSS (SEFIP VERSÃO 8.40 - RESCISÕES COMPLEMENTARES) " (unit
// usefiprc): the SEFIP of the complementary terminations of the current establishment in the competence
// of the prompt: the process data, the preparation of code 650 (F3), the takers and workers with their
// marks, the single responsible (F4) and the file "SEFIP.RE" (F10). Opened by the competence prompt in
// its kind 4.
class Tfsefiprc : public ModalForm {
    Q_OBJECT
public:
    explicit Tfsefiprc(QWidget* parent = nullptr);
    ~Tfsefiprc() override;

    OptionForm opcoes;
    CampoMes* mesinformado = nullptr;
    TQzComboBox* codigofpas = nullptr;
    TQzComboBox* codigosgerados = nullptr;
    TQzComboBox* modalidaderec = nullptr;
    TQzComboBox* respglobal = nullptr;
    TCampos* empcgc = nullptr;
    TCampos* codigogps = nullptr;
    TCampos* processo = nullptr;
    TCampos* anoprocesso = nullptr;
    TCampos* varajcj = nullptr;
    TCampos* inicioprocesso = nullptr;
    TCampos* finalprocesso = nullptr;
    DataGrid* RxDBGrid1 = nullptr; // establishments
    DataGrid* RxDBGrid2 = nullptr; // takers or cost centres
    DataGrid* RxDBGrid3 = nullptr; // workers
    QStatusBar* barra = nullptr;
    QLabel* painel0 = nullptr;
    QLabel* painel1 = nullptr;

    Dataset empresas;
    Dataset guiafgts;
    Dataset r20;
    Dataset r30;

    // The folder the file goes to, starting at the proposed one; empty: cancelled. Replaced by tests.
    std::function<QString(const QString& proposta)> escolherpasta;

    // The process data as typed.
    ProcessoDo650 processodigitado() const;
    // The folder proposed for the file: arquivos/<establishment>/<yyyy_MM>/SEFIP/RESCISAO COMPLEMENTAR/650
    // below the program's folder.
    QString pastaproposta() const;

    void RxDBGrid1Enter();
    void montarempresaselecionadaClick(); // F3
    void montaroarquivoClick();           // F10
    void cadastroresponsavelClick();      // F4
    void funselecionadoClick();           // Del, double click
    void funmarcarClick(int como);        // 1 every worker, 0 none, 2 unmark those without PIS
    void marcarcomplementarClick(int son);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    void abrirguia();
    void abrirtomadores();
    void abrirtrabalhadores();
    void habilitargrades(bool sim);
    void empcgcSaida();
    void situacao(const QString& texto);
    bool competenciadisponivel();
    void voltar();
    QString fpa() const;
    int codigo() const;
};
extern Tfsefiprc* fsefiprc;
