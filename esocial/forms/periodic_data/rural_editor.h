#pragma once
// The frame of the rural production registers' editors: the fields of a record-form table, the button
// "[F4]   &Gravar" and F4 saving, Esc on the first field closing the editor and elsewhere returning to it.
// A save that wrote closes the editor; a refusal or a failure keeps it open.
#include "frame/forms/modal_form.h"
#include "frame/forms/record_fields.h"
#include "frame/forms/record_form.h"

#include <QDate>

class QGridLayout;
class QPushButton;

class EditorRural : public ModalForm {
    Q_OBJECT
public:
    EditorRural(const QString& nome, const QString& legenda, const RecordFields& campos, int porlinha,
                const QString& primeiro, QWidget* parent);

    QPushButton* botaogravar = nullptr;
    bool gravou = false;

    QString texto(const QString& nome) const { return kit_.text(nome); }
    void definir(const QString& nome, const QString& t) { kit_.setText(nome, t); }
    QWidget* campo(const QString& nome) const { return kit_.widget(nome); }
    RecordValues valores() const { return kit_.values(campos_); }
    // The save: true when it wrote (the editor then closes).
    virtual bool gravar() = 0;
    void gravarefechar();

protected:
    // The process picker of a field (the registry search "paj"): the chosen process's number.
    void ligarprocesso(const QString& nome, const QString& unidade);
    QGridLayout* topo = nullptr; // above the table's fields (the month of an editor that has one)
    QGridLayout* grade = nullptr;
    RecordForm kit_;
    RecordFields campos_;
    QString primeiro_;
};

// Makes a key field of an editor read only (a line edit keeps its text selectable).
void travar(QWidget* campo);

// "   NOTAS FISCAIS PRODUTOR": an invoice of a producer of an acquisition (`aprnf`, under `aprdp`) or of an
// acquirer of a commercialisation (`cprnf`, under `cprdp`). The person's inscription and name are shown, an
// invoice given by number and series is read with its key fields locked, and the save checks and writes it.
class EditorDeNotaRural : public EditorRural {
    Q_OBJECT
public:
    struct Chave {
        QDate mes;
        int sequencia = 0;
        int tipoaq = 0;
        QString numcgc;        // the producer or acquirer
        QString numero, serie; // the invoice (empty: a new one)
    };
    EditorDeNotaRural(const QString& nome, bool aquisicao, const Chave& chave, QWidget* parent);
    bool gravar() override;

protected:
    void primeiraExibicao() override;

private:
    bool aquisicao_;
    Chave chave_;
    QString unidade_;
    int tipcgc_ = 0;
};

class Dataset;

// The invoice commands of a list of producers or acquirers (`pessoas`) over their invoices (`notas`): a
// person chosen first ("Cadastrar Primeiramente os Dados do Produtor"), and an invoice for a change or a
// deletion (`semnota` otherwise).
bool notaescolhida(const Dataset& pessoas, const Dataset& notas, bool nova, const QString& semnota);
// Deletes the chosen invoice of an acquisition's producer or a commercialisation's buyer after its
// question (No by default), in one write; true when it was deleted.
bool excluirnotaescolhida(QWidget* lista, const QString& unidade, bool aquisicao, const EditorDeNotaRural::Chave& chave);
