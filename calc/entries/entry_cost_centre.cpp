/*
 * Checks the cost centre typed in an entry form and turns the outcome into one of the caller's
 * callbacks. An empty code is first filled from the search, and then the code is read from the
 * plan, so a centre picked in the search goes through the same level test as a typed one. The
 * check lets a DatabaseError through; the outer function catches it.
 */
#include "calc/entries/entry_cost_centre.h"

#include "calc/entries/entry_rules.h"
#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/database_errors.h"
#include "frame/fields/typed_fields.h"
#include "frame/forms/modal_form.h"
#include "frame/search/registry_search.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QLineEdit>

ConferenciaDoCentro conferircentrodolancamento(ModalForm& form, CampoInteiro* codigo, QLineEdit* nome) {
    if (codigo->valor() <= 0) {
        pesquisacadastro("ultimocentro");
        Pesquisa1().Mostrar();
        if (Pesquisa1().PesqOK) {
            codigo->setValor(int(Pesquisa1().Dados.field("pcccod").asInteger()));
            nome->setText(Pesquisa1().Dados.field("pccnom").asString());
        }
        if (codigo->valor() <= 0) return ConferenciaDoCentro::SemCentro;
    }
    const std::optional<CentroDoPlano> centro = centrodoplano(codigo->valor());
    if (!centro) {
        mensagem(atual().titulosistema, "Centro de Custos Informado Não Localizado");
        return ConferenciaDoCentro::NaoLocalizado;
    }
    // Written before the level test, so a refused centre still shows its name beside the code.
    nome->setText(centro->nome);
    if (const auto recusa = verificarniveldocentro(centro->nivel, "vpcccod")) {
        form.mostrarrecusas({*recusa});
        return ConferenciaDoCentro::Recusado;
    }
    return ConferenciaDoCentro::Aceito;
}

bool sairdocentrodolancamento(ModalForm& form, CampoInteiro* codigo, QLineEdit* nome, const QString& unidade,
                              const std::function<void()>& aceito, const std::function<void()>& semcentro,
                              const std::function<void()>& naolocalizado) {
    try {
        switch (conferircentrodolancamento(form, codigo, nome)) {
        case ConferenciaDoCentro::Aceito:
            aceito();
            return true;
        case ConferenciaDoCentro::SemCentro:
            semcentro();
            return false;
        case ConferenciaDoCentro::NaoLocalizado:
            naolocalizado();
            return false;
        case ConferenciaDoCentro::Recusado:
            return false;
        }
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, &form);
    }
    // Reached only after a database error, since every outcome above returns. The callbacks run
    // inside the try too, so a DatabaseError thrown by one of them also ends here.
    return false;
}
