#pragma once
#include "frame/data/connection.h"
#include "frame/data/dataset.h"

#include <QString>
#include <QVariant>

// The main data module: the connections, the shared queries that the forms open with their own
// statements (each with its refresh keys and display formats), and the scratch queries. Created once
// at start by the main window, before the second data module, and kept to the end.
class Tdm {
public:
    Tdm();
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    Connection zco{"zco"};
    Connection zfotos{"zfotos"};
    Connection SQLConnection1{"dmfolha"};

    Dataset empresas{zco};
    Dataset imagens{zco};
    Dataset bancos{zco};
    Dataset anuenios{zco};
    Dataset bienios{zco};
    Dataset trienios{zco};
    Dataset quinquenios{zco};
    Dataset inss{zco};
    Dataset irf{zco};
    Dataset irp{zco};
    Dataset drf{zco};
    Dataset indices{zco};
    Dataset sindicatos{zco};
    Dataset funcionarios{zco};
    Dataset proventos{zco};
    Dataset sequencia{zco};
    Dataset valetrans{zco};
    Dataset contratos{zco};
    Dataset nfiscais{zco};
    Dataset ccorrente{zco};
    Dataset mvi{zco};
    Dataset vretido{zco};
    Dataset opp{zco};
    Dataset usuarios{zco};
    Dataset loginfol{zco};
    Dataset afastamentos{zco};
    Dataset fotos{zfotos};
    Dataset variaveis{zco};
    Dataset dados{zco};
    Dataset sqlquery1{zco};
    Dataset sqlquery3{zco};

    // Runs several statements separated by ";" on zco, as one script; the caller commits.
    void zscript(const QString& script);

    // The leave cause of a `funcau` value.
    static QString tipoafastamento(const QVariant& funcau);

private:
    void dsusuDataChange();
};

// The single instance, created by the main window (or by a test).
extern Tdm* dm;
