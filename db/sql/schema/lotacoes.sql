CREATE TABLE lotacoes (
  lotcod  VARCHAR(2) NOT NULL,
  lotnom  VARCHAR(400),
  CONSTRAINT pk_lotacoes PRIMARY KEY (lotcod)
);
