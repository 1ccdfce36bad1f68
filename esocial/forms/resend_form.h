#pragma once
// "   RE-ENVIO E CONSULTA PROTOCOLOS": sends again the events of a saved XML file as a batch of the chosen
// group and queries a batch by its protocol, listing the government's answers.
#include "frame/forms/modal_form.h"
#include "frame/options/option_files.h"

#include <functional>

class GrupoRadioESocial;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TCampos;
class TVkteSocial;

class Tfreenvioeconsulta : public ModalForm {
    Q_OBJECT
public:
    explicit Tfreenvioeconsulta(QWidget* parent = nullptr, const QString& pastaprograma = programFolder());
    ~Tfreenvioeconsulta() override;

    TCampos* protocolo;
    QPushButton* JvSpeedButton1; // Consultar
    GrupoRadioESocial* grupo;
    QPushButton* JvSpeedButton3; // Reenviar
    QComboBox* formaemissao;
    QComboBox* ambiente;
    QTabWidget* PageControl1;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPlainTextEdit* mmoStatus;
    QTreeWidget* TreeView1;
    QPlainTextEdit* Memo3;
    QPushButton* JvSpeedButton5; // tree view of a file
    TCampos* conteudodatag;
    QPushButton* JvSpeedButton2; // content search
    TCampos* arquivoparalocalizar;
    QPushButton* JvSpeedButton4; // file-name search
    TVkteSocial* eSocial;

    void reenviar();
    // Chooses the XML file to send (the open-file dialog; empty when cancelled).
    std::function<QString()> escolherarquivoxml;
    void consultar();
    void verconteudo();
    void pesquisarconteudo();
    void localizararquivo();
    // Chooses the folder of a search (the folder dialog; empty when cancelled).
    std::function<QString()> escolherpasta;
    // Applies the current employer's settings of the chosen group to the component.
    bool configurar();

protected:
    void primeiraExibicao() override;

private:
    void limparmemos();
    void mostrarstatus(const QStringList& linhas);
    QString pastaprograma_;
};

extern Tfreenvioeconsulta* freenvioeconsulta;
