-- A worker's PPP: its activity periods (opcaoc 0) and the risk factors of each period (opcaoc 1), which
-- repeat their period's columns. lotcod from GEN_PROFISSIOGRAFIA for every row; lotemp the establishment
-- the row was written for; lotdte empty while a period is open (a factor typed for an open period ends
-- on 30/12/1899, the empty date); lotexp the worker registry's occurrence code 0 to 8; friseq the
-- position's factor (carppp.carseq) a factor was copied from, 0 for one typed. `ativo` 1, 9 deleted.
-- The sector, account and position name are as wide as the cost centre's and the position's own.
CREATE TABLE lte (
  empreg  INTEGER NOT NULL,
  lotemp  INTEGER,
  lotfun  INTEGER NOT NULL,
  lotcod  INTEGER NOT NULL,
  lotcar  INTEGER DEFAULT 0 NOT NULL,
  opcaoc  SMALLINT DEFAULT 0 NOT NULL,
  lotdin  DATE,
  lotdte  DATE,
  lottip  SMALLINT DEFAULT 0 NOT NULL,
  lotset  VARCHAR(60),
  lotcgc  VARCHAR(14),
  lotpcc  INTEGER DEFAULT 0 NOT NULL,
  lotcta  VARCHAR(30),
  lotfnc  VARCHAR(30),
  lotcbo  VARCHAR(6),
  lotcan  VARCHAR(100),
  lotexp  SMALLINT DEFAULT 0 NOT NULL,
  atides  BLOB SUB_TYPE TEXT,
  friseq  INTEGER DEFAULT 0 NOT NULL,
  codfat  VARCHAR(20),
  rfrtip  SMALLINT DEFAULT 0 NOT NULL,
  descr1  VARCHAR(40),
  descr2  VARCHAR(100),
  descr3  VARCHAR(250),
  descr4  VARCHAR(250),
  rfrfat  VARCHAR(250),
  rfrico  VARCHAR(15),
  tecmed  VARCHAR(40),
  criava  SMALLINT DEFAULT 0 NOT NULL,
  rfrtut  BLOB SUB_TYPE TEXT,
  utiepi  SMALLINT DEFAULT 1 NOT NULL,
  rfrcep  VARCHAR(20),
  rfrepi  SMALLINT DEFAULT 0 NOT NULL,
  rfrepc  SMALLINT DEFAULT 0 NOT NULL,
  medpro  SMALLINT DEFAULT 1 NOT NULL,
  cndfun  SMALLINT DEFAULT 1 NOT NULL,
  przval  SMALLINT DEFAULT 1 NOT NULL,
  pertrc  SMALLINT DEFAULT 1 NOT NULL,
  higien  SMALLINT DEFAULT 1 NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_lte PRIMARY KEY (empreg, lotfun, lotcod)
);
CREATE INDEX ix_lte_trabalhador ON lte (empreg, lotemp, lotfun, opcaoc, ativo);
