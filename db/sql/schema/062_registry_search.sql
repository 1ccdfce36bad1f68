-- Tables and columns that the registry search reads: the small reference tables of the look-ups and
-- the columns that the default rows of unions, shifts and banks fill.

ALTER TABLE sin ADD sinend VARCHAR(60);
ALTER TABLE sin ADD sinnum VARCHAR(10);
ALTER TABLE sin ADD sinbai VARCHAR(40);

ALTER TABLE ban ADD bancmp VARCHAR(3) DEFAULT '' NOT NULL;
ALTER TABLE ban ADD agecid VARCHAR(30);
ALTER TABLE ban ADD ageest VARCHAR(2);
ALTER TABLE ban ADD banide VARCHAR(20) DEFAULT '' NOT NULL;
ALTER TABLE ban ADD banraz VARCHAR(60) DEFAULT '' NOT NULL;

-- Shift: the working days, the journey of each weekday and the monthly hours.
ALTER TABLE tur ADD turdin SMALLINT DEFAULT 0 NOT NULL;
ALTER TABLE tur ADD terman VARCHAR(5);
ALTER TABLE tur ADD teralm VARCHAR(5);
ALTER TABLE tur ADD tertde VARCHAR(5);
ALTER TABLE tur ADD tersda VARCHAR(5);
ALTER TABLE tur ADD quaman VARCHAR(5);
ALTER TABLE tur ADD quaalm VARCHAR(5);
ALTER TABLE tur ADD quatde VARCHAR(5);
ALTER TABLE tur ADD quasda VARCHAR(5);
ALTER TABLE tur ADD quiman VARCHAR(5);
ALTER TABLE tur ADD quialm VARCHAR(5);
ALTER TABLE tur ADD quitde VARCHAR(5);
ALTER TABLE tur ADD quisda VARCHAR(5);
ALTER TABLE tur ADD sexman VARCHAR(5);
ALTER TABLE tur ADD sexalm VARCHAR(5);
ALTER TABLE tur ADD sextde VARCHAR(5);
ALTER TABLE tur ADD sexsda VARCHAR(5);
ALTER TABLE tur ADD sabman VARCHAR(5);
ALTER TABLE tur ADD sabalm VARCHAR(5);
ALTER TABLE tur ADD sabtde VARCHAR(5);
ALTER TABLE tur ADD sabsda VARCHAR(5);
ALTER TABLE tur ADD domman VARCHAR(5);
ALTER TABLE tur ADD domalm VARCHAR(5);
ALTER TABLE tur ADD domtde VARCHAR(5);
ALTER TABLE tur ADD domsda VARCHAR(5);
ALTER TABLE tur ADD turmen NUMERIC(18,4) DEFAULT 0 NOT NULL;
ALTER TABLE tur ADD turtip SMALLINT DEFAULT 0 NOT NULL;

CREATE SEQUENCE GEN_SIN0_ID;

-- Positions and functions of an employer.
CREATE TABLE car (
  empreg  INTEGER NOT NULL,
  carcod  INTEGER NOT NULL,
  carnom  VARCHAR(100),
  carcbo  VARCHAR(6) DEFAULT '' NOT NULL,
  tipo    SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_car PRIMARY KEY (empreg, carcod)
);

CREATE TABLE fnc (
  empreg  INTEGER NOT NULL,
  fnccod  INTEGER NOT NULL,
  fncnom  VARCHAR(100),
  fnccbo  VARCHAR(6) DEFAULT '' NOT NULL,
  CONSTRAINT pk_fnc PRIMARY KEY (empreg, fnccod)
);

CREATE TABLE cna (
  cnacod  VARCHAR(10) NOT NULL,
  cnanom  VARCHAR(200),
  CONSTRAINT pk_cna PRIMARY KEY (cnacod)
);

CREATE TABLE nju (
  codigo     VARCHAR(5) NOT NULL,
  descricao  VARCHAR(150),
  CONSTRAINT pk_nju PRIMARY KEY (codigo)
);

CREATE TABLE cpg (
  cpgcod  VARCHAR(4) NOT NULL,
  cpgnom  VARCHAR(200),
  CONSTRAINT pk_cpg PRIMARY KEY (cpgcod)
);

-- Third-party entity codes by FPAS.
CREATE TABLE cte (
  ctecfp  VARCHAR(3) NOT NULL,
  ctecod  VARCHAR(4) NOT NULL,
  ctenom  VARCHAR(100),
  ctepte  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_cte PRIMARY KEY (ctecfp, ctecod)
);

CREATE TABLE exames (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(100),
  CONSTRAINT pk_exames PRIMARY KEY (codigo)
);

CREATE TABLE clinicas (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(100),
  CONSTRAINT pk_clinicas PRIMARY KEY (codigo)
);

-- Accounting export layouts of an establishment.
CREATE TABLE cpo (
  cpoemp  INTEGER NOT NULL,
  cpocod  INTEGER NOT NULL,
  cponom  VARCHAR(60),
  CONSTRAINT pk_cpo PRIMARY KEY (cpoemp, cpocod)
);

CREATE TABLE oco (
  ocoemp  INTEGER NOT NULL,
  ococod  INTEGER NOT NULL,
  ocodsc  VARCHAR(100),
  CONSTRAINT pk_oco PRIMARY KEY (ocoemp, ococod)
);

-- Regions and bands, areas and sectors.
CREATE TABLE rfa (
  rfacod  INTEGER NOT NULL,
  rfanom  VARCHAR(100),
  rfager  VARCHAR(60),
  rfasup  VARCHAR(60),
  rfaana  VARCHAR(60),
  CONSTRAINT pk_rfa PRIMARY KEY (rfacod)
);

CREATE TABLE crs (
  crsemp  INTEGER NOT NULL,
  crscod  INTEGER NOT NULL,
  crsdsc  VARCHAR(100),
  crsctd  VARCHAR(200),
  CONSTRAINT pk_crs PRIMARY KEY (crsemp, crscod)
);

CREATE TABLE paises (
  codigo  INTEGER NOT NULL,
  nacion  VARCHAR(60),
  CONSTRAINT pk_paises PRIMARY KEY (codigo)
);

CREATE TABLE uf (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(2),
  CONSTRAINT pk_uf PRIMARY KEY (codigo)
);

-- Labour-court records: courts, classes, lawyers, situations and documents.
CREATE TABLE vara (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(60),
  cidade  VARCHAR(60),
  uf      INTEGER,
  CONSTRAINT pk_vara PRIMARY KEY (codigo)
);

CREATE TABLE classert (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(100),
  CONSTRAINT pk_classert PRIMARY KEY (codigo)
);

CREATE TABLE advoga (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(100),
  CONSTRAINT pk_advoga PRIMARY KEY (codigo)
);

CREATE TABLE tiposit (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(100),
  CONSTRAINT pk_tiposit PRIMARY KEY (codigo)
);

CREATE TABLE doctos (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(100),
  CONSTRAINT pk_doctos PRIMARY KEY (codigo)
);

-- eSocial tables: tax classification, lotation kinds, pay-item tax incidences.
CREATE TABLE cltrib (
  codigo     VARCHAR(2) NOT NULL,
  descricao  VARCHAR(250),
  CONSTRAINT pk_cltrib PRIMARY KEY (codigo)
);

CREATE TABLE lotacoes (
  lotcod  VARCHAR(2) NOT NULL,
  lotnom  VARCHAR(400),
  CONSTRAINT pk_lotacoes PRIMARY KEY (lotcod)
);

CREATE TABLE epro (
  tributo    INTEGER NOT NULL,
  codigo     VARCHAR(4) NOT NULL,
  descricao  VARCHAR(250),
  CONSTRAINT pk_epro PRIMARY KEY (tributo, codigo)
);

-- Work-accident options by kind (SGA, PCA, ACA, SGD, NLE).
CREATE TABLE catopc (
  codigo  VARCHAR(3) NOT NULL,
  catcod  VARCHAR(10) NOT NULL,
  catdsc  VARCHAR(250),
  CONSTRAINT pk_catopc PRIMARY KEY (codigo, catcod)
);

CREATE TABLE cid (
  cidcod  VARCHAR(6) NOT NULL,
  ciddsc  VARCHAR(250),
  cidniv  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_cid PRIMARY KEY (cidcod)
);

-- Harmful agents and biological monitoring.
CREATE TABLE cag (
  cagcod   INTEGER NOT NULL,
  cagdsc1  VARCHAR(20),
  cagdsc2  VARCHAR(100),
  cagdsc3  VARCHAR(100),
  cagdsc4  VARCHAR(100),
  cagdsc5  VARCHAR(100),
  cagdsc6  VARCHAR(100),
  CONSTRAINT pk_cag PRIMARY KEY (cagcod)
);

CREATE TABLE caq (
  caqcod   INTEGER NOT NULL,
  caqdsc1  VARCHAR(100),
  caqdsc2  VARCHAR(40),
  caqdsc3  VARCHAR(100),
  caqdsc4  VARCHAR(200),
  CONSTRAINT pk_caq PRIMARY KEY (caqcod)
);

CREATE TABLE epi (
  epicod  INTEGER NOT NULL,
  epinom  VARCHAR(100),
  epinca  VARCHAR(20),
  CONSTRAINT pk_epi PRIMARY KEY (epicod)
);

-- Environmental risk factors, as a tree of groups.
CREATE TABLE fra (
  conta      VARCHAR(20) NOT NULL,
  matriz     VARCHAR(20),
  nivel      SMALLINT DEFAULT 0 NOT NULL,
  descricao  VARCHAR(400),
  CONSTRAINT pk_fra PRIMARY KEY (conta)
);

-- Administrative and judicial processes of an employer.
CREATE TABLE paj (
  empreg  INTEGER NOT NULL,
  pajnum  VARCHAR(21) NOT NULL,
  pajtip  SMALLINT DEFAULT 0 NOT NULL,
  pajsus  SMALLINT DEFAULT 0 NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_paj PRIMARY KEY (empreg, pajnum)
);

-- Unhealthy, dangerous and arduous work factors; special retirement.
CREATE TABLE ipp (
  codfat     VARCHAR(10) NOT NULL,
  descricao  VARCHAR(250),
  grau       VARCHAR(10),
  atividade  VARCHAR(1000),
  CONSTRAINT pk_ipp PRIMARY KEY (codfat)
);

CREATE TABLE aposesp (
  codfat     VARCHAR(10) NOT NULL,
  descricao  VARCHAR(400),
  tempo      INTEGER DEFAULT 0 NOT NULL,
  aliquota   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_aposesp PRIMARY KEY (codfat)
);

CREATE TABLE lograd (
  codigo     VARCHAR(4) NOT NULL,
  descricao  VARCHAR(60),
  resumo     VARCHAR(10),
  CONSTRAINT pk_lograd PRIMARY KEY (codigo)
);

-- eSocial tax lotations of an employer.
CREATE TABLE elot (
  empreg      INTEGER NOT NULL,
  codlotacao  VARCHAR(30) NOT NULL,
  nmrazao     VARCHAR(100),
  ativo       SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_elot PRIMARY KEY (empreg, codlotacao)
);
