#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QDate>
#include <QString>

#include <functional>

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QPushButton;
class QRadioButton;
class TCampos;
class TQzComboBox;
struct OpcoesRais;

// "  R.A.I.S." (unit urelrais): the RAIS of a base year: the establishments with their marks (son.rais of
// 1 December of the year), the workers of the current one with their leaves, the responsible (CPF and
// birth date), the return-wide options, the PAT settings (F3) and the file (F10) in the current or the
// generic layout. Opened from MAGNÉTICOS > "&RELAÇÃO ANUAL INF. SOCIAIS (RAIS)".
class Tfrelrais : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelrais(QWidget* parent = nullptr);
    ~Tfrelrais() override;

    OptionForm opcoes;
    CampoInteiro* anorelatorio = nullptr;
    CampoData* datageracao = nullptr;
    TQzComboBox* retificacao = nullptr;
    CampoData* dataretificacao = nullptr;
    TQzComboBox* Encerramento = nullptr;
    CampoData* dataencerramento = nullptr;
    TCampos* cnpjvinculado = nullptr;
    CampoValor* patronal = nullptr;
    TCampos* vempcgr = nullptr;
    CampoData* nascimento = nullptr;
    QString vemptcr = "4";
    QPushButton* botaogravar = nullptr;
    DataGrid* grid1 = nullptr; // establishments
    DataGrid* grid2 = nullptr; // workers
    Dataset empresas;
    Dataset funcionarios;

    // "Atual" (0) or "Genérico" (1); -1: cancelled. Replaced by tests.
    std::function<int()> escolherlayout;
    // The folder the file goes to, starting at the proposed one; empty: cancelled. Replaced by tests.
    std::function<QString(const QString& proposta)> escolherpasta;

    int ano() const;
    OpcoesRais opcoesdoarquivo() const;

    void abrirempresas();
    void anorelatorioExit();
    void marcardesmarcarempresaClick();
    void marcartodasempresasClick(int marca);
    void botaogravarClick();
    void mediapatClick();
    // `dotrabalhador`: the worker under the cursor alone, under his establishment.
    void geraroarquivoClick(bool dotrabalhador);

protected:
    void primeiraExibicao() override;

private:
    void dsempDataChange();
    void habilitardatas();
    void voltar();
};
extern Tfrelrais* frelrais;

// "   PROGRAMA DE ALIMENTAÇÃO AO TRABALHADOR" (unit upatrais): the PAT and time-keeping settings of the
// workbench's current establishment, with the estimate of its PAT beneficiaries.
class Tfpatrais : public ModalForm {
    Q_OBJECT
public:
    Tfpatrais(int empcod, int ano, QWidget* parent = nullptr);
    ~Tfpatrais() override;

    TQzComboBox* empepa = nullptr;
    CampoInteiro* empva5 = nullptr;
    CampoInteiro* empvd5 = nullptr;
    CampoInteiro* emppsp = nullptr;
    CampoInteiro* emppac = nullptr;
    CampoInteiro* empprc = nullptr;
    CampoInteiro* empprt = nullptr;
    CampoInteiro* emppca = nullptr;
    CampoInteiro* emppal = nullptr;
    QList<QRadioButton*> empscp;
    QPushButton* W7SpeedButton1 = nullptr;
    QPushButton* BtnColor1 = nullptr;

    void W7SpeedButton1Click(); // the estimate
    void BtnColor1Click();      // save

    // Whether a save or an accepted estimate wrote the establishment.
    bool gravou = false;

private:
    int empcod_, ano_;
};
extern Tfpatrais* fpatrais;
