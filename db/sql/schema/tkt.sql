-- The Ticket card order settings of an establishment and competence (carried over from the previous
-- competence at the first opening). tktmes is the reference month's position (0 January ... 11
-- December) and lograd the street kind's position in the form's list.
CREATE TABLE tkt (
  tktemp  INTEGER NOT NULL,
  tktmac  DATE NOT NULL,
  tktmes  SMALLINT DEFAULT 0 NOT NULL,
  tktdge  DATE,
  tktdli  DATE,
  tktctr  VARCHAR(10),
  empnom  VARCHAR(24),
  undnom  VARCHAR(26),
  lograd  SMALLINT DEFAULT 69 NOT NULL,
  endnom  VARCHAR(30),
  numero  VARCHAR(6),
  endcpl  VARCHAR(10),
  bairro  VARCHAR(15),
  cidade  VARCHAR(25),
  estado  VARCHAR(2),
  endcep  VARCHAR(8),
  respon  VARCHAR(20),
  tktvlr  NUMERIC(18,2) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_tkt PRIMARY KEY (tktemp, tktmac)
);
