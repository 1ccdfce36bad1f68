-- Occupational exams, common to the whole database: the occasions on which each is required, its
-- periodicity (an item index: 0 none, 1 to 24 months, 25 36 months, 26 48, 27 60) and the age groups
-- it applies to. The key comes from GEN_EXAMES; `codigo` is the user's own optional code.
CREATE TABLE exames (
  sequencia  INTEGER NOT NULL,
  codigo     VARCHAR(12),
  descricao  VARCHAR(100),
  admissao   SMALLINT DEFAULT 0 NOT NULL,
  demissao   SMALLINT DEFAULT 0 NOT NULL,
  periodico  SMALLINT DEFAULT 0 NOT NULL,
  mudanca    SMALLINT DEFAULT 0 NOT NULL,
  retorno    SMALLINT DEFAULT 0 NOT NULL,
  periodo    SMALLINT DEFAULT 12 NOT NULL,
  idade00    SMALLINT DEFAULT 1 NOT NULL,
  idade45    SMALLINT DEFAULT 0 NOT NULL,
  idade70    SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_exames PRIMARY KEY (sequencia)
);
