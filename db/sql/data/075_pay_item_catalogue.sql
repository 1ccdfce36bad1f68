-- The pay-item catalogue and the template employer 0.
--
-- The catalogue is table catalogoitens below: one row per system item in code order, one column per
-- column of pro that the item's statement sets. From it come procatalogo, one "UPDATE PRO SET"
-- statement per item, exactly as the pay-item registry runs it to give the system items of every
-- employer their original names and switches back, and the template employer 0, which holds the master
-- copy of every item (a new employer receives the items it lacks from there). The template rows are
-- written by running procatalogo over rows that carry only code and name, so template and catalogue
-- cannot disagree. catalogoitens is dropped once both are written.

CREATE TABLE procatalogo (
  procod   INTEGER NOT NULL,
  comando  VARCHAR(2000) NOT NULL,
  CONSTRAINT pk_procatalogo PRIMARY KEY (procod)
);

-- The columns in the order of the statement's lines; PROCDC is written quoted, as the registry's text has it.
CREATE TABLE catalogoitens (
  procod  INTEGER NOT NULL,
  pronom  VARCHAR(30) NOT NULL,
  proiap  SMALLINT NOT NULL,
  proirf  SMALLINT NOT NULL,
  profgt  SMALLINT NOT NULL,
  prodec  SMALLINT NOT NULL,
  proper  SMALLINT NOT NULL,
  profer  SMALLINT NOT NULL,
  prorai  SMALLINT NOT NULL,
  prodsr  SMALLINT NOT NULL,
  propen  SMALLINT NOT NULL,
  procfd  SMALLINT NOT NULL,
  propct  NUMERIC(18,4) NOT NULL,
  proval  NUMERIC(18,4) NOT NULL,
  procdc  VARCHAR(2) NOT NULL,
  proanu  SMALLINT NOT NULL,
  probie  SMALLINT NOT NULL,
  protri  SMALLINT NOT NULL,
  proqui  SMALLINT NOT NULL,
  provtr  SMALLINT NOT NULL,
  prosfa  SMALLINT NOT NULL,
  proins  SMALLINT NOT NULL,
  prosit  SMALLINT NOT NULL,
  proptl  SMALLINT NOT NULL,
  prodsc  SMALLINT NOT NULL,
  prohat  SMALLINT NOT NULL,
  provad  SMALLINT NOT NULL,
  prosal  SMALLINT NOT NULL,
  probhe  SMALLINT NOT NULL,
  proban  SMALLINT NOT NULL,
  probin  SMALLINT NOT NULL,
  probcs  SMALLINT NOT NULL,
  proidt  SMALLINT NOT NULL,
  proife  SMALLINT NOT NULL,
  proird  SMALLINT NOT NULL,
  profdt  SMALLINT NOT NULL,
  proidr  SMALLINT NOT NULL,
  profdr  SMALLINT NOT NULL,
  prordr  SMALLINT NOT NULL,
  profdi  SMALLINT NOT NULL,
  profpp  SMALLINT NOT NULL,
  proifi  SMALLINT NOT NULL,
  profap  SMALLINT NOT NULL,
  procfa  SMALLINT NOT NULL,
  promsi  SMALLINT NOT NULL,
  CONSTRAINT pk_catalogoitens PRIMARY KEY (procod)
);

-- The headings are the column names without their "pro".
--                                 cod  nom                               iap  irf  fgt  dec  per  fer  rai  dsr  pen  cfd     pct  val  cdc   anu  bie  tri  qui  vtr  sfa  ins  sit  ptl  dsc  hat  vad  sal  bhe  ban  bin  bcs  idt  ife  ird  fdt  idr  fdr  rdr  fdi  fpp  ifi  fap  cfa  msi
INSERT INTO catalogoitens VALUES (   1, 'SALARIO MENSAL',                   1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   2, 'HORAS TRABALHADAS',                1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   3, 'DSR (HORAS TRABALHADAS)',          1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   4, 'VENCIMENTOS (CARGO ELETIVO)',      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   6, 'SALARIO MATERNIDADE',              1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   7, 'ADIC. INSALUBRIDADE',              1,   1,   1,   0,   1,   0,   1,   0,   0,   0,     20,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   8, 'ADIC. PERICULOSIDADE',             1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (   9, 'FERIAS',                           1,   0,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '10',   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  10, '1A PARCELA 13-SALARIO',            0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  11, '13-SALARIO',                       0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '8',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  12, 'COMPLEMENTO 13-SALARIO',           0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  13, 'ABONO DE FERIAS',                  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '11',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  14, 'ANUENIO',                          1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  15, 'BIENIO',                           1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  16, 'TRIENIO',                          1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  17, 'QUINQUENIO',                       1,   1,   1,   2,   0,   2,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  18, 'COMISSOES',                        1,   1,   1,   2,   0,   2,   1,   1,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  19, 'BOLSA ESTAGIO',                    0,   1,   0,   0,   0,   0,   1,   0,   1,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  20, 'ANTECIPACAO 13-SALARIO',           0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  21, 'AFASTAMENTO PAGO PELA EMPRESA',    1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  22, 'ARREDONDAMENTO (MES ATUAL)',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  23, 'DIFERENCA DE FERIAS',              1,   0,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  24, 'DIFERENCA ABONO DE FERIAS',        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  25, 'AVISO PREVIO TRABALHADO',          1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  26, 'DIARIAS (ATE 50% DO SALARIO)',     0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  27, 'DIARIAS (ACIMA 50% DO SALARIO)',   1,   0,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  28, 'PAGAMENTO TAREFA (AVULSOS)',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  29, 'DEVOLUCAO INSS 13-SALARIO',        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  30, 'EMPRESTIMO AUTOMATICO',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  31, 'VERBA COM DSR',                    1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  32, 'VERBA PERCENTUAL',                 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  33, 'CONTRATO 1 (PROFESSORES)',         1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  34, 'CONTRATO 2 (PROFESSORES)',         1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  35, 'CONTRATO 3 (PROFESSORES)',         1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  36, 'CONTRATO 4 (PROFESSORES)',         1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  37, '1/3 DE FERIAS',                    1,   0,   1,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '10',   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  38, '1/3 ABONO DE FERIAS',              0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  39, 'DIFERENCA 1/3 DE FERIAS',          1,   0,   1,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  40, 'DIFERENCA 1/3 ABONO DE FERIAS',    1,   0,   1,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  41, 'MEDIAS VARIAVEIS (S/INCID)',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  42, 'MEDIAS VARIAVEIS (C/INCID)',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  43, 'DSR (PROFESSORES)',                1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  44, 'VENC. MENSAL (REGIME PROPRIO)',    1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  45, 'GRATIFICACAO NAS FERIAS',          0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  46, 'PLR',                              0,   1,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '12',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  47, 'GRATIFICACAO',                     1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  48, 'PRO-LABORE (SEM FGTS)',            1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  49, 'PRO-LABORE (COM FGTS)',            1,   1,   1,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  61, 'REFEICAO',                         0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  62, 'PAGAMENTO RPA',                    1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  63, 'CESTA BASICA',                     0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  64, 'FRETE (TRANSPORTADOR AUTONOMO)',   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  65, 'CAFE DA MANHA (CREDITO)',          0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  66, 'ATESTADO MEDICO',                  1,   1,   1,   0,   1,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  67, 'HORA ATIVIDADE',                   1,   1,   1,   0,   0,   0,   1,   0,   1,   1,     12,   0, '1',    1,   1,   1,   1,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  68, 'VERBA ADICIONAL',                  1,   1,   1,   1,   0,   1,   1,   0,   1,   1,    100,   0, '1',    1,   1,   1,   1,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  69, 'LICENCA REMUNERADA',               1,   1,   1,   0,   0,   0,   1,   0,   1,   1,    100,   0, '1',    1,   1,   1,   1,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  70, 'PONTO HOTELEIRO',                  1,   1,   1,   2,   1,   2,   1,   0,   1,   1,    100,   0, '1',    1,   1,   1,   1,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  71, 'DIFERENCA SALARIO MES ANTERIOR',   1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  72, 'DESCONTO INDEVIDO',                0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  73, 'AJUDA DE CUSTO',                   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '7',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  74, 'PIS-RENDIMENTO/ABONO',             0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  75, 'FERIAS (EM DOBRO)',                0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  76, '1/3 FERIAS (EM DOBRO)',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  77, 'ABONO DE FERIAS (DOBRO)',          0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  78, '1/3 FERIAS ABONO (DOBRO)',         0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  79, 'DIRIGENTE SINDICAL',               1,   1,   1,   1,   0,   1,   1,   1,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  80, '13-SALARIO (ACID. TRABALHO)',      0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  81, 'COMPL. 13-SALARIO ACID. TRAB.',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  82, '13-SALARIO AUX. MAT. (1A.PAR.)',   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  83, '13-SALARIO (AUX. MATERNIDADE)',    0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  85, 'COMPL. 13-SALARIO AUX. MATERN.',   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  86, '13-SALARIO (AUXILIO DOENCA)',      0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  87, 'BENEFICIOS PREVIDENCIARIOS',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  88, 'COMPL. 13-SALARIO AUX. DOENCA',    0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  89, 'DIFERENCA DOBRO DE FERIAS',        0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  90, 'DIFERENCA ABONO EM DOBRO',         0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  91, 'DIFERENCA 1/3 DOBRO DE FERIAS',    0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  92, 'DIFERENCA 1/3 ABONO EM DOBRO',     0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  93, 'CPMF',                             0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  94, 'DIFERENCA CCT (SEM MEDIAS)',       1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  95, 'DIFERENCA CCT (COM MEDIAS)',       1,   1,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  96, 'BASE FGTS AC.TRAB/SVCO MILITAR',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  98, 'ADIANTAMENTO QUINZENAL',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (  99, 'SALARIO-FAMILIA',                  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 100, 'CREDITO BANCO DE HORAS',           1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    160,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 109, 'UTILIZADO SOMENTE PELO ESOCIAL',   1,   0,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '10',   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 113, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '11',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 123, 'UTILIZADO SOMENTE PELO ESOCIAL',   1,   0,   1,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 124, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 137, 'UTILIZADO SOMENTE PELO ESOCIAL',   1,   0,   1,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '10',   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 138, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 139, 'UTILIZADO SOMENTE PELO ESOCIAL',   1,   0,   1,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 140, 'UTILIZADO SOMENTE PELO ESOCIAL',   1,   0,   1,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 145, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 175, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 176, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 177, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 178, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 33.334,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 189, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 190, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 191, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 192, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '14',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 500, 'HORAS EXTRAS COM 50%',             1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    150,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 501, 'HORAS EXTRAS COM 60%',             1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    160,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 502, 'HORAS EXTRAS COM 70%',             1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    170,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 503, 'HORAS EXTRAS COM 80%',             1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    180,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 504, 'HORAS EXTRAS COM 90%',             1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    190,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 505, 'HORAS EXTRAS COM 100%',            1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    200,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 506, 'HORAS EXTRAS COM 150%',            1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    250,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 507, 'HORAS EXTRAS COM 200%',            1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    300,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 508, 'OUTRAS HORAS EXTRAS (I)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 509, 'OUTRAS HORAS EXTRAS (II)',         1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 510, 'HORAS EXTRAS COM 80%',             1,   1,   1,   1,   0,   1,   1,   1,   0,   0,    180,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 511, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 512, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 513, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 514, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 515, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 516, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 517, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 518, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 519, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 520, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 521, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 522, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 523, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 524, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 525, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 526, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 527, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 528, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 529, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 530, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 531, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 532, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 533, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 534, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 535, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 536, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 537, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 538, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 539, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 540, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 541, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 542, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 543, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 544, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 545, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 546, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 547, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 548, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 549, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 550, 'HORA EXTRA (DISPONIVEL)',          1,   1,   1,   1,   1,   1,   1,   1,   1,   0,    100,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES ( 600, 'ADICIONAL NOTURNO',                1,   1,   1,   1,   1,   1,   1,   1,   1,   0,     20,   0, '1',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4001, '13-SALARIO (RESCISAO)',            0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '8',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4002, 'AVISO PREVIO INDENIZADO',          0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,    0);
INSERT INTO catalogoitens VALUES (4003, 'FERIAS INDENIZADAS',               0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4004, 'FERIAS PROPORCIONAIS',             0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4005, '1/3 FERIAS INDENIZADAS/PROPORC',   0,   0,   0,   0,   0,   0,   1,   0,   0,   0, 33.334,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4006, '13-SALARIO (INDENIZADO)',          0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4007, 'INDENIZACAO ARTIGO 479',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4008, 'LEI 7238/84 ARTIGO NONO',          0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4009, '13-SALARIO AC. TRAB.(RESCISAO)',   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4010, '13-SALARIO AUX. MAT. (RESC.)',     0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4011, '13-SALARIO AUX. DOENCA (RESC.)',   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4012, 'FERIAS (AV. PREVIO INDENIZADO)',   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4013, 'AV PREVIO INDENIZADO LEI 12506',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4031, 'FGTS MES ANTERIOR SAL',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4032, 'FGTS S/QUITACAO SAL',              0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4033, 'FGTS S/13-SALARIO',                0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4034, 'FGTS 13-SALARIO (INDENIZADO)',     0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4035, 'FGTS S/AVISO PREVIO',              0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4036, 'FGTS MES ANTERIOR FERIAS',         0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4037, 'FGTS MES ANTERIOR 13 SALARIO',     0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4038, 'FGTS S/QUITACAO FERIAS',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '7',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4041, 'MULTA FGTS S/QUITACAO',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4042, 'MULTA FGTS S/DEPOSITOS',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4043, 'MULTA FGTS 13-SALARIO',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4044, 'MULTA FGTS 13-SALARIO (INDEN.)',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4045, 'MULTA FGTS S/AVISO PREVIO',        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (4046, 'MULTA ARTIGO 477',                 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5001, 'INSS',                             0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '9',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5002, 'IRF',                              0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '4',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5003, 'IRF (S/FERIAS)',                   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '4',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5004, 'INSS 13-SALARIO',                  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '9',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   1,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5005, 'COMPLEMENTO INSS 13-SALARIO',      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '9',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5006, 'ARREDONDAMENTO (MES ANTERIOR)',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5007, 'CONTRIBUICAO SINDICAL',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '3',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5008, 'CONTRIBUICAO ASSISTENCIAL',        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '3',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5009, 'ANTECIPACAO 1A PARCELA 13-SAL',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   1,   0,   0,   1,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5010, 'PENSAO DE ALIMENTOS',              0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '2',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5011, '13-SALARIO PAGO A MAIOR',          0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5012, 'FALTAS E ATRASOS (*)',             1,   1,   1,   0,   1,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5013, 'ADIANTAMENTO DE FERIAS',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5014, 'PAGAMENTO RESCISAO (QUITACAO)',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5015, 'COMPLEMENTO 13-SALARIO',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5016, 'AVISO PREVIO (INDENIZADO)',        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '6',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5017, 'CONTRIBUICAO CONFEDERATIVA',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5018, 'REVERSAO SALARIAL',                0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5019, 'ANTECIPACAO 13-SALARIO',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '1',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5020, 'VALE-TRANSPORTE',                  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,      6,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5021, 'IRF (S/ADIANTAMENTO)',             0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '4',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5022, 'IRF (13-SALARIO)',                 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '4',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5023, 'IRF (S/FERIAS INDENIZADAS)',       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '4',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5024, 'DESCONTOS DIVERSOS',               0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5025, 'EMPRESTIMO AUTOMATICO',            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5026, 'FGTS (RECOLHIMENTO GRFC)',         0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5027, 'REFEICOES',                        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5028, 'EMPRESTIMO',                       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5029, 'CESTA BASICA',                     0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5030, 'CAFE DA MANHA',                    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5031, 'LIGACOES TELEFONICAS',             0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5032, 'FARMACIA',                         0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5033, 'UNIFORMES',                        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5034, 'ASSISTENCIA MEDICA',               0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5035, 'INDENIZACAO ART. 479',             0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5036, 'MENSALIDADE SINDICAL',             0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5037, 'MATERIAIS',                        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5038, 'FALTAS E ATRASOS (DSR)',           1,   1,   1,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5039, 'SEST/SENAT',                       0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    2.5,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5040, 'SEGURO DE VIDA',                   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    2.5,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5041, 'DEBITO BANCO DE HORAS',            1,   1,   1,   0,   1,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   1,   1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5042, 'INSS (REGIME PROPRIO)',            0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '9',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5043, 'INSS 13-SAL (REGIME PROPRIO)',     0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '9',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0,   0,   1,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5044, 'PENSAO DE ALIMENTOS (2)',          0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '2',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5045, 'PENSAO DE ALIMENTOS (3)',          0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '2',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5046, 'PENSAO DE ALIMENTOS (4)',          0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '2',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5047, 'ASSISTENCIA ODONTOLOGICA',         0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5048, 'IRF (PLR)',                        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '13',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5049, 'COMPRAS',                          0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5050, 'VALE COMBUSTIVEL',                 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5051, 'ATRASOS',                          1,   1,   1,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5052, 'ASSISTENCIA MEDICA DEPENDENTES',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '3',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5053, 'ASSISTENCIA ODONT. DEPENDENTES',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '3',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5101, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   1,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '9',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (5103, 'UTILIZADO SOMENTE PELO ESOCIAL',   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '4',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);
INSERT INTO catalogoitens VALUES (9002, 'ADIANTAMENTO QUINZENAL',           0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    100,   0, '0',    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    0);

-- Each item's statement: one line per column of catalogoitens, in its order; decimals without
-- trailing zeros (33.334, 2.5, 100).
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE lf CHAR(1);
BEGIN
  lf = ASCII_CHAR(10);
  INSERT INTO procatalogo (procod, comando)
  SELECT procod,
    'UPDATE PRO SET' || :lf ||
    '    PROCOD = ' || procod || ',' || :lf ||
    '    PRONOM = ''' || REPLACE(pronom, '''', '''''') || ''',' || :lf ||
    '    PROIAP = ' || proiap || ',' || :lf ||
    '    PROIRF = ' || proirf || ',' || :lf ||
    '    PROFGT = ' || profgt || ',' || :lf ||
    '    PRODEC = ' || prodec || ',' || :lf ||
    '    PROPER = ' || proper || ',' || :lf ||
    '    PROFER = ' || profer || ',' || :lf ||
    '    PRORAI = ' || prorai || ',' || :lf ||
    '    PRODSR = ' || prodsr || ',' || :lf ||
    '    PROPEN = ' || propen || ',' || :lf ||
    '    PROCFD = ' || procfd || ',' || :lf ||
    '    PROPCT = ' || TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(propct AS VARCHAR(20)))) || ',' || :lf ||
    '    PROVAL = ' || TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(proval AS VARCHAR(20)))) || ',' || :lf ||
    '    PROCDC = ''' || REPLACE(procdc, '''', '''''') || ''',' || :lf ||
    '    PROANU = ' || proanu || ',' || :lf ||
    '    PROBIE = ' || probie || ',' || :lf ||
    '    PROTRI = ' || protri || ',' || :lf ||
    '    PROQUI = ' || proqui || ',' || :lf ||
    '    PROVTR = ' || provtr || ',' || :lf ||
    '    PROSFA = ' || prosfa || ',' || :lf ||
    '    PROINS = ' || proins || ',' || :lf ||
    '    PROSIT = ' || prosit || ',' || :lf ||
    '    PROPTL = ' || proptl || ',' || :lf ||
    '    PRODSC = ' || prodsc || ',' || :lf ||
    '    PROHAT = ' || prohat || ',' || :lf ||
    '    PROVAD = ' || provad || ',' || :lf ||
    '    PROSAL = ' || prosal || ',' || :lf ||
    '    PROBHE = ' || probhe || ',' || :lf ||
    '    PROBAN = ' || proban || ',' || :lf ||
    '    PROBIN = ' || probin || ',' || :lf ||
    '    PROBCS = ' || probcs || ',' || :lf ||
    '    PROIDT = ' || proidt || ',' || :lf ||
    '    PROIFE = ' || proife || ',' || :lf ||
    '    PROIRD = ' || proird || ',' || :lf ||
    '    PROFDT = ' || profdt || ',' || :lf ||
    '    PROIDR = ' || proidr || ',' || :lf ||
    '    PROFDR = ' || profdr || ',' || :lf ||
    '    PRORDR = ' || prordr || ',' || :lf ||
    '    PROFDI = ' || profdi || ',' || :lf ||
    '    PROFPP = ' || profpp || ',' || :lf ||
    '    PROIFI = ' || proifi || ',' || :lf ||
    '    PROFAP = ' || profap || ',' || :lf ||
    '    PROCFA = ' || procfa || ',' || :lf ||
    '    PROMSI = ' || promsi || :lf ||
    'WHERE (PROCOD = ' || procod || ');'
  FROM catalogoitens;
END^
SET TERM ; ^

-- The template's rows are written without an audit line each: 238 rows of some fifty columns would
-- flood the trail. sp_recriarauditoria below makes the audit triggers active again (a wide table
-- has several of them).
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE nome VARCHAR(63);
BEGIN
  FOR SELECT TRIM(rdb$trigger_name) FROM rdb$triggers
      WHERE rdb$relation_name = 'PRO' AND rdb$trigger_name STARTING WITH 'AUD_PRO'
      INTO :nome DO
    EXECUTE STATEMENT 'ALTER TRIGGER ' || nome || ' INACTIVE';
END^
SET TERM ; ^

INSERT INTO pro (empreg, procod, pronom) SELECT 0, procod, pronom FROM catalogoitens;

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE comando VARCHAR(2000);
DECLARE cod INTEGER;
DECLARE n1 INTEGER = 0;
DECLARE n2 INTEGER = 0;
BEGIN
  FOR SELECT comando FROM procatalogo ORDER BY procod INTO :comando
  DO
    EXECUTE STATEMENT TRIM(TRAILING ';' FROM TRIM(comando));

  -- Each template item's place in the standard calculation order: pay items up to 5000 from 1 on,
  -- the calculation's own items from 501 on, as recodificarscm numbers a sequence.
  FOR SELECT p.procod FROM pro p
      LEFT JOIN ordemscm (p.procod) o ON 1 = 1
      WHERE p.empreg = 0
      ORDER BY IIF(p.procod > 5000, 2, 1), o.ordem, p.procod
      INTO :cod
  DO
  BEGIN
    IF (cod <= 5000) THEN
    BEGIN
      n1 = n1 + 1;
      UPDATE pro SET proscm = :n1 WHERE empreg = 0 AND procod = :cod;
    END
    ELSE
    BEGIN
      n2 = n2 + 1;
      UPDATE pro SET proscm = 500 + :n2 WHERE empreg = 0 AND procod = :cod;
    END
  END
END^

SET TERM ; ^

EXECUTE PROCEDURE sp_recriarauditoria;

DROP TABLE catalogoitens;
