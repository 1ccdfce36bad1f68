#pragma once
#include "esocial/writer/core/conversions.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVariant>

// Reads values out of an XML text by plain text search, without a parser: a group is cut between its
// start and end tags (up to ten nesting levels are kept), and fields and attributes are read from the
// group cut last.
class TLeitor {
public:
    TLeitor();

    QString Arquivo;
    QString Grupo;

    bool CarregarArquivo(const QString& CaminhoArquivo);
    bool CarregarArquivo(QIODevice& Stream);

    // The item-th group between <TagInicio> and </TagFim> inside the group of level nivel - 1; it
    // becomes level nivel and Grupo. Empty when absent.
    QString rExtrai(int nivel, const QString& TagInicio, const QString& TagFim = {}, int item = 1);
    // The content of <TAG> in Grupo (any letter case), empty when it lies after <TAGparada>; converted
    // by kind. A kind without a reading rule, or a date or time that is no date, throws
    // EVktDFeException naming the tag.
    QVariant rCampo(TpcnTipoCampo Tipo, const QString& TAG, const QString& TAGparada = {});
    QString rCampoCNPJCPF(const QString& TAGparada = {});
    // The value of Atributo ("Id=") in Grupo, after Tag when given; single or double quotes.
    QVariant rAtributo(const QString& Atributo, const QString& Tag = {});
    // 1-based position of the last occurrence, 0 when none.
    static int PosLast(const QString& SubStr, const QString& S);

private:
    QStringList niveis_;
};
