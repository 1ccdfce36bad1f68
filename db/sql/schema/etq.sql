-- The time-card labels' geometry of an establishment, saved at every print: labels per row, label size
-- and margins in millimetres, the printer kind and width, whether the centre's name prints, the form size
-- (0: by the printer's width, and 297 mm high).
CREATE TABLE etq (
  empresa            INTEGER NOT NULL,
  quantidade         INTEGER DEFAULT 1 NOT NULL,
  largura            NUMERIC(9,3) DEFAULT 0 NOT NULL,
  altura             NUMERIC(9,3) DEFAULT 0 NOT NULL,
  esquerda           NUMERIC(9,3) DEFAULT 0 NOT NULL,
  superior           NUMERIC(9,3) DEFAULT 0 NOT NULL,
  impressora         INTEGER DEFAULT 0 NOT NULL,
  centro             INTEGER DEFAULT 1 NOT NULL,
  qtdcolunas         INTEGER DEFAULT 0 NOT NULL,
  larguraformulario  NUMERIC(9,3) DEFAULT 0 NOT NULL,
  alturaformulario   NUMERIC(9,3) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_etq PRIMARY KEY (empresa)
);
