#pragma once
// "   E-SOCIAL - EVENTOS INICIAIS E ATUALIZAÇÕES CADASTRAIS": for the current employer and one event code
// at a time (S-1000 to S-1080), the registry rows never sent and the queued changes and deletions of rows
// already sent.
#include "esocial/forms/event_list_form.h"
#include "frame/options/option_files.h"

class QLineEdit;

// The list of one code for an employer (0 every employer), ordered as shown: by the pay item's code for
// S-1010, by the description for every other code.
void abrireventosiniciais(Dataset& eventos, int selecao, const QString& codigo);

class Tfiniciais : public ListaDeEventosESocial {
    Q_OBJECT
public:
    explicit Tfiniciais(QWidget* parent = nullptr, const QString& pastaprograma = programFolder());

    QLineEdit* iniciodevalidade = nullptr; // hidden
    // The group button of an event code ("S1020").
    QPushButton* botaodocodigo(const QString& codigo) const;
    // The validity start of the inclusions sent: "Validade (AAAA-MM)" when typed, else the competence.
    QString validade() const;
};

extern Tfiniciais* finiciais;
