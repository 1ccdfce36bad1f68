-- The monthly registers of the periodic events S-1250, S-1260, S-1270, S-1280 and S-1300: the texts of
-- their kinds (one place for the registers' grids and the lists), the totals and the producers' look-up
-- kept from the rows the registers write, and the lists of the rows to be sent.

SET TERM ^ ;

-- The kinds of acquisition of rural production (apr.tipoaq).
CREATE OR ALTER FUNCTION esocial_textoaquisicao (tipoaq INTEGER) RETURNS VARCHAR(150)
AS
BEGIN
  RETURN CASE tipoaq
    WHEN 0 THEN 'Aquisição da produção de Produtor Rural PESSOA FÍSICA ou segurado especial em geral'
    WHEN 1 THEN 'Aquisição da produção de Produtor Rural PESSOA FÍSICA ou segurado especial em geral por Entidade do PAA'
    WHEN 2 THEN 'Aquisição da produção de Produtor Rural PESSOA JURÍDICA por Entidade do PAA'
    WHEN 3 THEN 'Aquisição de Produtor Rural PESSOA FÍSICA ou Segurado Especial em geral Produção Isenta Lei 13.606/2018'
    WHEN 4 THEN 'Aquisição de Produtor Rural PESSOA FÍSICA ou segurado especial em geral por Entidade do PAA Produção Isenta Lei 13.606/2018'
    WHEN 5 THEN 'Aquisição de Produtor Rural PESSOA JURÍDICA por Entidade do PAA Produção Isenta Lei 13.606/2018'
    ELSE '' END;
END^

-- The kinds of commercialisation of rural production (cpr.tipoaq).
CREATE OR ALTER FUNCTION esocial_textocomercializacao (tipoaq INTEGER) RETURNS VARCHAR(200)
AS
BEGIN
  RETURN CASE tipoaq
    WHEN 0 THEN 'Comercialização da Produção efetuada no varejo a consumidor final ou outro prod. rural PF por Produtor Rural PF, inclusive por Segurado Especial ou PF não produtor rural'
    WHEN 1 THEN 'Comercialização da Produção por Prod. Rural PF/Seg. Especial - Vendas a PJ (exceto Entidade inscrita no Programa de Aquisição de Alimentos - PAA) ou a Intermediário PF'
    WHEN 2 THEN 'Comercialização da Produção Isenta de acordo com a Lei nº 13.606/2018'
    WHEN 3 THEN 'Comercialização da Produção da Pessoa Física/Segurado Especial para Entidade inscrita no Programa de Aquisição de Alimentos - PAA'
    WHEN 4 THEN 'Comercialização da Produção no Mercado Externo'
    ELSE '' END;
END^

-- The kinds of the employer's union contribution (csp.tpcontribsind).
CREATE OR ALTER FUNCTION esocial_textocontribuicao (tipo INTEGER) RETURNS VARCHAR(40)
AS
BEGIN
  RETURN CASE tipo
    WHEN 0 THEN 'Contribuição Sindical Compulsória'
    WHEN 1 THEN 'Contribuição Associativa'
    WHEN 2 THEN 'Contribuição Assistencial'
    WHEN 3 THEN 'Contribuição Confederativa'
    ELSE '' END;
END^

-- ---- totals kept from the rows written ----

-- A producer's amounts are the sums of its live invoices in its month and acquisition.
CREATE OR ALTER PROCEDURE esocial_totalizarprodutor (empreg INTEGER, aprmac DATE, aprseq INTEGER,
                                                      tipoaq SMALLINT, numcgc VARCHAR(15))
AS
BEGIN
  UPDATE aprdp d SET
    vtotal = COALESCE((SELECT SUM(n.vtotal) FROM aprnf n WHERE n.empreg = d.empreg AND n.aprmac = d.aprmac AND
                        n.aprseq = d.aprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0),
    vlrcpr = COALESCE((SELECT SUM(n.vlrcpr) FROM aprnf n WHERE n.empreg = d.empreg AND n.aprmac = d.aprmac AND
                        n.aprseq = d.aprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0),
    vlrrat = COALESCE((SELECT SUM(n.vlrrat) FROM aprnf n WHERE n.empreg = d.empreg AND n.aprmac = d.aprmac AND
                        n.aprseq = d.aprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0),
    vlrsen = COALESCE((SELECT SUM(n.vlrsen) FROM aprnf n WHERE n.empreg = d.empreg AND n.aprmac = d.aprmac AND
                        n.aprseq = d.aprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0)
  WHERE d.empreg = :empreg AND d.aprmac = :aprmac AND d.aprseq = :aprseq AND d.tipoaq = :tipoaq AND
        d.numcgc = :numcgc AND d.ativo = 1;
END^

-- An acquisition's amounts are the sums of its live producers (their invoices and what they did not withhold).
CREATE OR ALTER PROCEDURE esocial_totalizaraquisicao (empreg INTEGER, aprseq INTEGER)
AS
DECLARE vtotal NUMERIC(15,2);
DECLARE vlrcpr NUMERIC(15,2);
DECLARE vlrrat NUMERIC(15,2);
DECLARE vlrsen NUMERIC(15,2);
DECLARE vcpret NUMERIC(15,2);
DECLARE ratret NUMERIC(15,2);
DECLARE senret NUMERIC(15,2);
BEGIN
  SELECT COALESCE(SUM(d.vtotal), 0), COALESCE(SUM(d.vlrcpr), 0), COALESCE(SUM(d.vlrrat), 0),
         COALESCE(SUM(d.vlrsen), 0), COALESCE(SUM(d.vcpret), 0), COALESCE(SUM(d.ratret), 0),
         COALESCE(SUM(d.senret), 0)
    FROM aprdp d, apr a
    WHERE a.empreg = :empreg AND a.aprseq = :aprseq AND d.empreg = a.empreg AND d.aprseq = a.aprseq AND
          d.aprmac = a.aprmac AND d.tipoaq = a.tipoaq AND d.ativo = 1
    INTO :vtotal, :vlrcpr, :vlrrat, :vlrsen, :vcpret, :ratret, :senret;
  UPDATE apr SET vtotal = :vtotal, vlrcpr = :vlrcpr, vlrrat = :vlrrat, vlrsen = :vlrsen, vcpret = :vcpret,
                 ratret = :ratret, senret = :senret
    WHERE empreg = :empreg AND aprseq = :aprseq;
END^

CREATE OR ALTER PROCEDURE esocial_totalizaradquirente (empreg INTEGER, cprmac DATE, cprseq INTEGER,
                                                        tipoaq SMALLINT, numcgc VARCHAR(15))
AS
BEGIN
  UPDATE cprdp d SET
    vtotal = COALESCE((SELECT SUM(n.vtotal) FROM cprnf n WHERE n.empreg = d.empreg AND n.cprmac = d.cprmac AND
                        n.cprseq = d.cprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0),
    vlrcpr = COALESCE((SELECT SUM(n.vlrcpr) FROM cprnf n WHERE n.empreg = d.empreg AND n.cprmac = d.cprmac AND
                        n.cprseq = d.cprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0),
    vlrrat = COALESCE((SELECT SUM(n.vlrrat) FROM cprnf n WHERE n.empreg = d.empreg AND n.cprmac = d.cprmac AND
                        n.cprseq = d.cprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0),
    vlrsen = COALESCE((SELECT SUM(n.vlrsen) FROM cprnf n WHERE n.empreg = d.empreg AND n.cprmac = d.cprmac AND
                        n.cprseq = d.cprseq AND n.tipoaq = d.tipoaq AND n.numcgc = d.numcgc AND n.ativo = 1), 0)
  WHERE d.empreg = :empreg AND d.cprmac = :cprmac AND d.cprseq = :cprseq AND d.tipoaq = :tipoaq AND
        d.numcgc = :numcgc AND d.ativo = 1;
END^

CREATE OR ALTER PROCEDURE esocial_totaiscomercializacao (empreg INTEGER, cprmac DATE, cprseq INTEGER,
                                                             tipoaq SMALLINT)
AS
DECLARE vtotal NUMERIC(15,2);
DECLARE vlrcpr NUMERIC(15,2);
DECLARE vlrrat NUMERIC(15,2);
DECLARE vlrsen NUMERIC(15,2);
BEGIN
  SELECT COALESCE(SUM(vtotal), 0), COALESCE(SUM(vlrcpr), 0), COALESCE(SUM(vlrrat), 0), COALESCE(SUM(vlrsen), 0)
    FROM cprdp
    WHERE empreg = :empreg AND cprmac = :cprmac AND cprseq = :cprseq AND tipoaq = :tipoaq AND ativo = 1
    INTO :vtotal, :vlrcpr, :vlrrat, :vlrsen;
  UPDATE cpr SET vtotal = :vtotal, vlrcpr = :vlrcpr, vlrrat = :vlrrat, vlrsen = :vlrsen
    WHERE empreg = :empreg AND cprmac = :cprmac AND cprseq = :cprseq AND tipoaq = :tipoaq AND ativo = 1;
END^

CREATE OR ALTER TRIGGER tr_aprnf_totais FOR aprnf ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (NOT INSERTING) THEN
    EXECUTE PROCEDURE esocial_totalizarprodutor (old.empreg, old.aprmac, old.aprseq, old.tipoaq, old.numcgc);
  IF (NOT DELETING) THEN
    EXECUTE PROCEDURE esocial_totalizarprodutor (new.empreg, new.aprmac, new.aprseq, new.tipoaq, new.numcgc);
END^

CREATE OR ALTER TRIGGER tr_aprdp_totais FOR aprdp ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (NOT INSERTING) THEN
    EXECUTE PROCEDURE esocial_totalizaraquisicao (old.empreg, old.aprseq);
  IF (NOT DELETING) THEN
  BEGIN
    IF (INSERTING OR new.aprseq <> old.aprseq OR new.empreg <> old.empreg) THEN
      EXECUTE PROCEDURE esocial_totalizaraquisicao (new.empreg, new.aprseq);
  END
END^

-- The producers' look-up keeps the last kind and name saved for an inscription.
CREATE OR ALTER TRIGGER tr_aprdp_produtor FOR aprdp ACTIVE AFTER INSERT OR UPDATE POSITION 1
AS
BEGIN
  IF (new.ativo = 1 AND TRIM(COALESCE(new.numcgc, '')) <> '') THEN
    UPDATE OR INSERT INTO aprpr (numcgc, tipcgc, nomepr) VALUES (new.numcgc, new.tipcgc, new.nomepr)
      MATCHING (numcgc);
END^

-- An acquisition whose month is changed takes its producers and their invoices with it.
CREATE OR ALTER TRIGGER tr_apr_mes FOR apr ACTIVE AFTER UPDATE POSITION 0
AS
BEGIN
  IF (new.aprmac IS DISTINCT FROM old.aprmac) THEN
  BEGIN
    UPDATE aprdp SET aprmac = new.aprmac WHERE empreg = new.empreg AND aprseq = new.aprseq AND aprmac = old.aprmac;
    UPDATE aprnf SET aprmac = new.aprmac WHERE empreg = new.empreg AND aprseq = new.aprseq AND aprmac = old.aprmac;
  END
END^

CREATE OR ALTER TRIGGER tr_cprnf_totais FOR cprnf ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (NOT INSERTING) THEN
    EXECUTE PROCEDURE esocial_totalizaradquirente (old.empreg, old.cprmac, old.cprseq, old.tipoaq, old.numcgc);
  IF (NOT DELETING) THEN
    EXECUTE PROCEDURE esocial_totalizaradquirente (new.empreg, new.cprmac, new.cprseq, new.tipoaq, new.numcgc);
END^

CREATE OR ALTER TRIGGER tr_cprdp_totais FOR cprdp ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (NOT INSERTING) THEN
    EXECUTE PROCEDURE esocial_totaiscomercializacao (old.empreg, old.cprmac, old.cprseq, old.tipoaq);
  IF (NOT DELETING) THEN
    EXECUTE PROCEDURE esocial_totaiscomercializacao (new.empreg, new.cprmac, new.cprseq, new.tipoaq);
  IF (NOT DELETING) THEN
    IF (new.ativo = 1 AND TRIM(COALESCE(new.numcgc, '')) <> '') THEN
      UPDATE OR INSERT INTO aprpr (numcgc, tipcgc, nomepr) VALUES (new.numcgc, new.tipcgc, new.nomepr)
        MATCHING (numcgc);
END^

-- ---- the lists of the rows to be sent, for the periodic events list ----

-- The registration number of a row as the lists show it: a CNPJ by its root, anything else by its digits.
CREATE OR ALTER FUNCTION esocial_raiz (tipo INTEGER, numero VARCHAR(15)) RETURNS VARCHAR(30)
AS
BEGIN
  IF (tipo = 0) THEN
    RETURN (SELECT numero FROM sp_mascaras (5, SUBSTRING((SELECT numero FROM sp_mascaras (0, :numero)) FROM 1 FOR 8)));
  RETURN (SELECT numero FROM sp_mascaras (3, :numero));
END^

-- S-1250: one row per live acquisition (kind and sequence) of the month, with the month (aprmac).
CREATE OR ALTER PROCEDURE esocial_listas1250 (selecao INTEGER, meseano DATE)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(200),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, foi VARCHAR(1),
         funcpf VARCHAR(11), calculado SMALLINT, valor NUMERIC(15,2), cgc VARCHAR(30), tipoaq SMALLINT,
         aprseq INTEGER, tpcnpj SMALLINT, nrcnpj VARCHAR(15), vtotal NUMERIC(15,2), vlrcpr NUMERIC(15,2),
         vlrrat NUMERIC(15,2), vlrsen NUMERIC(15,2), vcpret NUMERIC(15,2), ratret NUMERIC(15,2),
         senret NUMERIC(15,2), aprmac DATE)
AS
BEGIN
  aprmac = meseano;
  FOR SELECT 'S1250', e.empcgc, CASE WHEN e.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg,
             esocial_textoaquisicao(a.tipoaq), a.protocolo, a.recibo, CASE WHEN a.enviado = 1 THEN 1 ELSE 0 END,
             a.tipoaq, a.aprseq, CASE WHEN a.tipcgc = 0 THEN 0 ELSE 1 END, a.numcgc, a.vtotal, a.vlrcpr, a.vlrrat,
             a.vlrsen, a.vcpret, a.ratret, a.senret
      FROM apr a
        LEFT JOIN empreg e ON (e.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.aprmac = :meseano AND a.ativo = 1
      ORDER BY a.numcgc, a.tipoaq, a.aprseq
      INTO :tabela, :cnpj, :tpinsc, :emprega, :descricao, :protocolo, :recibo, :enviado, :tipoaq, :aprseq,
           :tpcnpj, :nrcnpj, :vtotal, :vlrcpr, :vlrrat, :vlrsen, :vcpret, :ratret, :senret
  DO
  BEGIN
    evento = 0; funcpf = '00000000000'; calculado = 1; valor = 0;
    IF (enviado = 0) THEN foi = ''; ELSE foi = ASCII_CHAR(128);
    cgc = esocial_raiz(tpcnpj, nrcnpj);
    SUSPEND;
  END
END^

-- S-1260: one row per live commercialisation (kind and sequence) of the month, with the month (cprmac).
CREATE OR ALTER PROCEDURE esocial_listas1260 (selecao INTEGER, meseano DATE)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(200),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, foi VARCHAR(1),
         funcpf VARCHAR(11), calculado SMALLINT, valor NUMERIC(15,2), cgc VARCHAR(30), tipoaq SMALLINT,
         cprseq INTEGER, tpcnpj SMALLINT, nrcnpj VARCHAR(15), npjcpr VARCHAR(21), vtotal NUMERIC(15,2),
         vlrcpr NUMERIC(15,2), vlrrat NUMERIC(15,2), vlrsen NUMERIC(15,2), vcpret NUMERIC(15,2),
         ratret NUMERIC(15,2), senret NUMERIC(15,2), cprmac DATE)
AS
BEGIN
  cprmac = meseano;
  FOR SELECT 'S1260', e.empcgc, CASE WHEN e.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg,
             esocial_textocomercializacao(a.tipoaq), a.protocolo, a.recibo,
             CASE WHEN a.enviado = 1 THEN 1 ELSE 0 END, a.tipoaq, a.cprseq, CASE WHEN a.tipcgc = 0 THEN 0 ELSE 1 END,
             a.numcgc, a.npjcpr, a.vtotal, a.vlrcpr, a.vlrrat, a.vlrsen, a.vcpret, a.ratret, a.senret
      FROM cpr a
        LEFT JOIN empreg e ON (e.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.cprmac = :meseano AND a.ativo = 1
      ORDER BY a.numcgc, a.tipoaq, a.cprseq
      INTO :tabela, :cnpj, :tpinsc, :emprega, :descricao, :protocolo, :recibo, :enviado, :tipoaq, :cprseq,
           :tpcnpj, :nrcnpj, :npjcpr, :vtotal, :vlrcpr, :vlrrat, :vlrsen, :vcpret, :ratret, :senret
  DO
  BEGIN
    evento = 0; funcpf = '00000000000'; calculado = 1; valor = 0;
    IF (enviado = 0) THEN foi = ''; ELSE foi = ASCII_CHAR(128);
    cgc = esocial_raiz(tpcnpj, nrcnpj);
    SUSPEND;
  END
END^

-- S-1270: one row per live casual-worker row of the month whose lotation is live.
CREATE OR ALTER PROCEDURE esocial_listas1270 (selecao INTEGER, meseano DATE)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(100),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, foi VARCHAR(1),
         funcpf VARCHAR(11), calculado SMALLINT, valor NUMERIC(15,2), cgc VARCHAR(30), codigo INTEGER,
         codlotacao VARCHAR(30), anpmac DATE, vrbccp00 NUMERIC(15,2), vrbccp15 NUMERIC(15,2),
         vrbccp20 NUMERIC(15,2), vrbccp25 NUMERIC(15,2), vrbccp13 NUMERIC(15,2), vrbcfgts NUMERIC(15,2),
         vrdesccp NUMERIC(15,2), tpcnpj SMALLINT, nrcnpj VARCHAR(14))
AS
BEGIN
  FOR SELECT 'S1270', e.empcgc, CASE WHEN e.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, l.nmrazao, a.protocolo,
             a.recibo, CASE WHEN a.enviado = 1 THEN 1 ELSE 0 END, a.codigo, a.codlotacao, a.anpmac, a.vrbccp00,
             a.vrbccp15, a.vrbccp20, a.vrbccp25, a.vrbccp13, a.vrbcfgts, a.vrdesccp,
             CASE WHEN l.tpinsc = 0 THEN 0 ELSE 1 END, l.nrinsc
      FROM anp a
        JOIN elot l ON (l.empreg = a.empreg AND l.codlotacao = a.codlotacao AND l.ativo = 1)
        LEFT JOIN empreg e ON (e.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.anpmac = :meseano AND a.ativo = 1
      ORDER BY a.empreg, l.nmrazao, a.codigo
      INTO :tabela, :cnpj, :tpinsc, :emprega, :descricao, :protocolo, :recibo, :enviado, :codigo, :codlotacao,
           :anpmac, :vrbccp00, :vrbccp15, :vrbccp20, :vrbccp25, :vrbccp13, :vrbcfgts, :vrdesccp, :tpcnpj, :nrcnpj
  DO
  BEGIN
    evento = 0; funcpf = '00000000000'; calculado = 1; valor = 0;
    IF (enviado = 0) THEN foi = ''; ELSE foi = ASCII_CHAR(128);
    cgc = esocial_raiz(tpcnpj, nrcnpj);
    SUSPEND;
  END
END^

-- S-1280: the month's live complementary information.
CREATE OR ALTER PROCEDURE esocial_listas1280 (selecao INTEGER, mes_ano DATE)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(60),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, foi VARCHAR(1),
         funcpf VARCHAR(11), calculado SMALLINT, valor NUMERIC(15,2), cgc VARCHAR(30), meseano DATE,
         indsubstpatr SMALLINT, percredcontrib NUMERIC(5,2), fatormes NUMERIC(9,4), fator13 NUMERIC(9,2))
AS
BEGIN
  FOR SELECT 'S1280', e.empcgc, CASE WHEN e.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.protocolo, a.recibo,
             CASE WHEN a.enviado = 1 THEN 1 ELSE 0 END, a.meseano, a.indsubstpatr, a.percredcontrib, a.fatormes,
             a.fator13
      FROM infcep a
        LEFT JOIN empreg e ON (e.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.meseano = :mes_ano AND a.ativo = 1
      ORDER BY a.empreg
      INTO :tabela, :cnpj, :tpinsc, :emprega, :protocolo, :recibo, :enviado, :meseano, :indsubstpatr,
           :percredcontrib, :fatormes, :fator13
  DO
  BEGIN
    descricao = 'Informacoes Complementares aos Eventos Periodicos';
    evento = 0; funcpf = '00000000000'; calculado = 1; valor = 0;
    IF (enviado = 0) THEN foi = ''; ELSE foi = ASCII_CHAR(128);
    cgc = esocial_raiz(0, cnpj);
    SUSPEND;
  END
END^

-- S-1300: the month's live union contributions.
CREATE OR ALTER PROCEDURE esocial_listas1300 (selecao INTEGER, mes_ano DATE)
RETURNS (tabela VARCHAR(5), cnpj VARCHAR(14), tpinsc SMALLINT, emprega INTEGER, descricao VARCHAR(40),
         protocolo VARCHAR(60), recibo VARCHAR(40), enviado SMALLINT, evento SMALLINT, foi VARCHAR(1),
         funcpf VARCHAR(11), calculado SMALLINT, valor NUMERIC(15,2), cgc VARCHAR(30), meseano DATE,
         nrcnpj VARCHAR(14), tpcontribsind SMALLINT, vlrcontribsind NUMERIC(15,2))
AS
BEGIN
  FOR SELECT 'S1300', e.empcgc, CASE WHEN e.tpinsc = 0 THEN 0 ELSE 1 END, a.empreg, a.protocolo, a.recibo,
             CASE WHEN a.enviado = 1 THEN 1 ELSE 0 END, a.meseano, a.cnpjsindic, a.tpcontribsind, a.vlrcontribsind,
             esocial_textocontribuicao(a.tpcontribsind)
      FROM csp a
        LEFT JOIN empreg e ON (e.codigo = a.empreg)
      WHERE IIF(:selecao > 0, a.empreg = :selecao, a.empreg > 0) AND a.meseano = :mes_ano AND a.ativo = 1
      ORDER BY a.empreg, a.tpcontribsind, a.cnpjsindic
      INTO :tabela, :cnpj, :tpinsc, :emprega, :protocolo, :recibo, :enviado, :meseano, :nrcnpj, :tpcontribsind,
           :vlrcontribsind, :descricao
  DO
  BEGIN
    evento = 0; funcpf = '00000000000'; calculado = 1; valor = 0;
    IF (enviado = 0) THEN foi = ''; ELSE foi = ASCII_CHAR(128);
    cgc = esocial_raiz(0, cnpj);
    SUSPEND;
  END
END^

-- ---- the period control screens ----

-- The contingency totalization request of an employer (selecao; 0 every employer) and month: its
-- contact, and the protocol, receipt and sent flag of a live request not yet sent (temtabela 1).
CREATE OR ALTER PROCEDURE esocial_selecaos1295 (selecao INTEGER, meseano DATE, calculo SMALLINT, opcao SMALLINT)
RETURNS (emprega INTEGER, tpinsc SMALLINT, nrinsc VARCHAR(14), nmctt VARCHAR(70), cpfctt VARCHAR(11),
         dddfone VARCHAR(2), fonefixo VARCHAR(9), email VARCHAR(60), fonecontato VARCHAR(20), tabela VARCHAR(5),
         evento SMALLINT, cgc VARCHAR(30), indapuracao SMALLINT, temtabela SMALLINT, protocolo VARCHAR(60),
         recibo VARCHAR(40), enviado SMALLINT)
AS
BEGIN
  FOR SELECT codigo, tpinsc, nrinsc, nmctt, cpfctt, dddfone, fonefixo, email, '(' || dddfone || ') ' || fonefixo
      FROM empreg
      WHERE IIF(:selecao > 0, codigo = :selecao, codigo > 0) AND ativo = 1
      ORDER BY codigo
      INTO :emprega, :tpinsc, :nrinsc, :nmctt, :cpfctt, :dddfone, :fonefixo, :email, :fonecontato
  DO
  BEGIN
    tabela = 'S1295';
    evento = opcao;
    cgc = (SELECT numero FROM sp_mascaras (5, SUBSTRING(:nrinsc FROM 1 FOR 8)));
    indapuracao = calculo;
    temtabela = 0;
    protocolo = NULL; recibo = NULL; enviado = NULL;
    IF (EXISTS (SELECT empreg FROM s1295 WHERE empreg = :emprega AND meseano = :meseano AND ativo = 1 AND enviado = 0)) THEN
    BEGIN
      temtabela = 1;
      SELECT FIRST 1 protocolo, recibo, enviado FROM s1295
        WHERE empreg = :emprega AND meseano = :meseano AND ativo = 1 AND enviado = 0
        INTO :protocolo, :recibo, :enviado;
    END
    SUSPEND;
  END
END^

-- The closing (opcao 0) or reopening (1) of an employer's periodic events of a month and kind of period:
-- its identification and contact, and, when a live closing or reopening waits to be sent (temtabela 1),
-- the closing's indicators, protocol, receipt and sent flag.
CREATE OR ALTER PROCEDURE esocial_selecaofechamento (selecao INTEGER, meseano DATE, calculo SMALLINT,
                                                     opcao SMALLINT)
RETURNS (emprega INTEGER, tpinsc SMALLINT, nrinsc VARCHAR(14), nmctt VARCHAR(70), cpfctt VARCHAR(11),
         dddfone VARCHAR(2), fonefixo VARCHAR(9), email VARCHAR(60), fonecontato VARCHAR(20), mesmac DATE,
         tabela VARCHAR(5), evento SMALLINT, cnpj VARCHAR(14), cgc VARCHAR(30), indapuracao SMALLINT,
         evtremun SMALLINT, evtpgtos SMALLINT, evtaqprod SMALLINT, evtcomprod SMALLINT, evtcontratavnp SMALLINT,
         evtinfocomplper SMALLINT, compsemmovto SMALLINT, temtabela SMALLINT, protocolo VARCHAR(60),
         recibo VARCHAR(40), enviado SMALLINT)
AS
BEGIN
  mesmac = meseano;
  FOR SELECT codigo, CASE WHEN tpinsc = 0 THEN 0 ELSE 1 END, nrinsc, nmctt, cpfctt, dddfone, fonefixo, email,
             '(' || dddfone || ') ' || fonefixo
      FROM empreg
      WHERE IIF(:selecao > 0, codigo = :selecao, codigo > 0) AND ativo = 1
      ORDER BY codigo
      INTO :emprega, :tpinsc, :nrinsc, :nmctt, :cpfctt, :dddfone, :fonefixo, :email, :fonecontato
  DO
  BEGIN
    tabela = IIF(opcao = 0, 'S1299', 'S1298');
    evento = IIF(opcao = 0, 0, 1);
    cnpj = nrinsc;
    cgc = (SELECT numero FROM sp_mascaras (5, SUBSTRING(:nrinsc FROM 1 FOR 8)));
    indapuracao = calculo;
    evtremun = 0; evtpgtos = 0; evtaqprod = 0; evtcomprod = 0; evtcontratavnp = 0; evtinfocomplper = 0;
    compsemmovto = 0; temtabela = 0;
    protocolo = NULL; recibo = NULL; enviado = NULL;
    IF (opcao = 0) THEN
    BEGIN
      IF (EXISTS (SELECT empreg FROM s1299 WHERE empreg = :emprega AND meseano = :meseano AND
                  indapuracao = :calculo AND ativo = 1 AND enviado = 0)) THEN
      BEGIN
        temtabela = 1;
        SELECT FIRST 1 evtremun, evtpgtos, evtaqprod, evtcomprod, evtcontratavnp, evtinfocomplper, compsemmovto,
               protocolo, recibo, enviado
          FROM s1299
          WHERE empreg = :emprega AND meseano = :meseano AND indapuracao = :calculo AND ativo = 1 AND enviado = 0
          INTO :evtremun, :evtpgtos, :evtaqprod, :evtcomprod, :evtcontratavnp, :evtinfocomplper, :compsemmovto,
               :protocolo, :recibo, :enviado;
      END
    END
    ELSE IF (opcao = 1) THEN
    BEGIN
      IF (EXISTS (SELECT empreg FROM s1298 WHERE empreg = :emprega AND meseano = :meseano AND
                  indapuracao = :calculo AND ativo = 1 AND enviado = 0)) THEN
        temtabela = 1;
    END
    SUSPEND;
  END
END^

SET TERM ; ^
