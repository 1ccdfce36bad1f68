-- Tables and columns for the procedures of registries/020_employers.sql:
-- Employers, establishments, cost-centre plans and pay items.

CREATE TABLE empreg (
  codigo   INTEGER NOT NULL,
  nmrazao  VARCHAR(100),
  tpinsc   SMALLINT DEFAULT 0 NOT NULL,
  nrinsc   VARCHAR(14) DEFAULT '' NOT NULL,
  emppcc   INTEGER DEFAULT 0 NOT NULL,
  ativo    SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_empreg PRIMARY KEY (codigo)
);

CREATE TABLE emp (
  empreg  INTEGER NOT NULL,
  empcod  INTEGER NOT NULL,
  empnom  VARCHAR(60),
  empeco  VARCHAR(60) DEFAULT '' NOT NULL,
  emptip  SMALLINT DEFAULT 0 NOT NULL,
  empcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  empcgm  VARCHAR(18) DEFAULT '' NOT NULL,
  empcg1  VARCHAR(8) DEFAULT '' NOT NULL,
  empcg2  VARCHAR(4) DEFAULT '' NOT NULL,
  empcg3  VARCHAR(2) DEFAULT '' NOT NULL,
  empcid  VARCHAR(30) DEFAULT '' NOT NULL,
  empest  VARCHAR(2) DEFAULT '' NOT NULL,
  empnuf  VARCHAR(2) DEFAULT '' NOT NULL,
  emphmr  SMALLINT DEFAULT 0 NOT NULL,
  empgcc  SMALLINT DEFAULT 0 NOT NULL,
  emppcc  INTEGER DEFAULT 0 NOT NULL,
  empmes  DATE,
  empdpc  SMALLINT DEFAULT 0 NOT NULL,
  esofun  SMALLINT DEFAULT 0 NOT NULL,
  empafp  SMALLINT DEFAULT 1 NOT NULL,
  cadoka  SMALLINT DEFAULT 0 NOT NULL,
  nomean  VARCHAR(30),
  nomebi  VARCHAR(30),
  nometr  VARCHAR(30),
  nomequ  VARCHAR(30),
  nomeva  VARCHAR(30),
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_emp PRIMARY KEY (empcod)
);
CREATE INDEX ix_emp_empreg ON emp (empreg, ativo);
CREATE INDEX ix_emp_cnpj ON emp (empcg1, empcg2);

-- Cost-centre plans (models) and their accounts.
CREATE TABLE cc0 (
  cc0cod  INTEGER NOT NULL,
  cc0pco  INTEGER,
  cc0nom  VARCHAR(30),
  cc0mcc  VARCHAR(20),
  cc0niv  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_cc0 PRIMARY KEY (cc0cod)
);

CREATE TABLE pcc (
  pccemp  INTEGER NOT NULL,
  pcccod  INTEGER NOT NULL,
  pcccta  VARCHAR(30),
  pccnom  VARCHAR(50),
  pccniv  INTEGER DEFAULT 0 NOT NULL,
  pccson  SMALLINT DEFAULT 0 NOT NULL,
  pccafp  SMALLINT DEFAULT 1 NOT NULL,
  tomtip  SMALLINT DEFAULT 0 NOT NULL,
  lotcod  VARCHAR(2) DEFAULT '' NOT NULL,
  lotseq  INTEGER DEFAULT 0 NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_pcc PRIMARY KEY (pccemp, pcccod)
);

-- Pay items; employer 0 holds the template copy.
CREATE TABLE pro (
  empreg  INTEGER NOT NULL,
  procod  INTEGER NOT NULL,
  pronom  VARCHAR(30),
  prosal  SMALLINT DEFAULT 0 NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_pro PRIMARY KEY (empreg, procod)
);

CREATE SEQUENCE GEN_EMPREG_ID;
CREATE SEQUENCE GEN_EMPCOD_ID;
CREATE SEQUENCE GEN_CC0COD_ID;
